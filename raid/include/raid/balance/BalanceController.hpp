#pragma once
// The difficulty balance (a component of the raid boot object; state static): turns the raid difficulty
// index into a difficulty preset. Its statics are reset when the component is destroyed.
//
// Face for the raid boot: Init, UpdateDifficulty with the preset choice, and the read-only state. The
// enemies owner fills in the power requirement, the character and weapon change handlers, the
// developer text and BalanceUpdated's listeners.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "raid/balance/BalanceDatabase.hpp"
#include "raid/balance/DifficultySettings.hpp"

class BalanceController : public engine::Component {
public:
    void OnDestroy() override;

    void Init(BalanceDatabase* database);
    // The preset for difficulty index `UD`: the first by threshold above it, else the highest; the
    // default preset without presets or with the difficulty ignored.
    static void UpdateDifficulty(bool highlight, int UD);

    static const DifficultySettings& DEFAULT_DIFFICULTY();
    static const DifficultySettings& CurrentDifficulty();
    static int PowerRequirement();
    // The raid difficulty index last handed to UpdateDifficulty (0, 1 or 2 in a raid).
    static int UpgradesDifference();
    static engine::Event<bool>& BalanceUpdated();
    static BalanceDatabase* Database();
};
