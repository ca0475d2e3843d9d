#pragma once
// The player's standing figure in the camp: the worn costume's body with its head decoration, the camp
// model of the backpack and the two equipped guns at the figure's own attachment points.
//
// A costume that is missing, unknown or not a costume with a body template builds no body (one log
// line); with no body, re-attaching does nothing.
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"

class PoseCharacter_Main : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // Instance = this
    void OnDestroy() override;

    // --- operations
    // As PoseCharacter's: true (or no body yet) builds the body again, false re-attaches the head
    // decoration, the backpack and the guns.
    void RefreshCharacter(bool IsRefreshAll);
    void CreateCharacter();

    // --- read-only
    static PoseCharacter_Main* Instance();

    // --- editor fields and state
    engine::Ref<BaseCharacterGraphics> TargetCharacterGraphics;
    const engine::AnimatorController* AnimatorController = nullptr;
    engine::Ref<engine::Transform> BackpackRoot;
    engine::Ref<engine::Transform> Weapon_1Root;
    engine::Ref<engine::Transform> Weapon_2Root;
    engine::Ref<engine::Transform> MedicineRoot;  // emptied; nothing goes there
};
