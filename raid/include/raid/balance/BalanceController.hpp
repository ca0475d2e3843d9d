#pragma once
// The difficulty balance (a component of the raid boot object; state static): turns the raid difficulty
// index into a difficulty preset, keeps the level's power requirement and the player's general power,
// and shows the developer text when the database asks for it. The enemies' rescale reads the preset
// (EnemyController::OnLevelWillBeStarted). The statics go back to their defaults when the component is
// destroyed, so the next raid starts clean.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "raid/balance/BalanceDatabase.hpp"
#include "raid/balance/DifficultySettings.hpp"

class BalanceDebugText;

class BalanceController : public engine::Component {
public:
    void OnDestroy() override;

    // Keeps the database, follows the character and weapon changes, picks the preset for index 0.
    void Init(BalanceDatabase* database);
    // The preset for difficulty index `UD`: the first by threshold above it, else the highest; the
    // default preset (and a power requirement of 1) without level data, without presets or with the
    // difficulty ignored. Raises BalanceUpdated(highlight).
    static void UpdateDifficulty(bool highlight, int UD);

    static const DifficultySettings& DEFAULT_DIFFICULTY();
    static const DifficultySettings& CurrentDifficulty();
    static int PowerRequirement();
    // The raid difficulty index last handed to UpdateDifficulty (0, 1 or 2 in a raid; 0 after any
    // character or weapon change).
    static int UpgradesDifference();
    // The power of the selected character's current upgrade plus that of the current weapon's.
    static int CurrentGeneralPower();
    static engine::Event<bool>& BalanceUpdated();
    static BalanceDatabase* Database();

    BalanceDebugText* DebugText() const { return debugText.get(); }

private:
    void OnCharacterUpgraded() { UpdateDifficulty(true, 0); }
    void OnCharacterSelected() { UpdateDifficulty(false, 0); }
    void OnWeaponUpgraded() { UpdateDifficulty(true, 0); }
    void OnWeaponSelected() { UpdateDifficulty(false, 0); }

    engine::Ref<BalanceDebugText> debugText;
    engine::ListenerId characterUpgraded = 0, characterSelected = 0, weaponUpgraded = 0, weaponSelected = 0;
};
