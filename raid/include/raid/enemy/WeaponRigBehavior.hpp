#pragma once
// On an enemy's weapon model: every frame it places the model so that its grip points lie on the
// enemy's hand bones (one hand, or both with the model along the line between them).
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class BaseEnemyBehavior;

enum class WeaponRigType : int { OneHanded = 0, TwoHanded = 1 };
enum class PrimaryHandType : int { Left = 0, Right = 1 };

class WeaponRigBehavior : public engine::Component {
public:
    void LateUpdate() override;

    // Takes the primary bone from the enemy's hand on `primaryHandType`, the off-hand bone from the other.
    void Init(BaseEnemyBehavior* enemy);
    // Editor command: places each anchor on its bone; the first missing piece is logged instead and
    // returned (empty when everything was there).
    std::string ResetAnchorPosition();

    bool NeedsOffHand() const { return rigType == WeaponRigType::TwoHanded; }

    // Editor fields.
    WeaponRigType rigType = WeaponRigType::OneHanded;
    PrimaryHandType primaryHandType = PrimaryHandType::Right;
    engine::Ref<engine::Transform> primaryHandAnchor;
    engine::Ref<engine::Transform> offHandAnchor;
    bool stickToPrimaryHand = false;
    bool enableRigWeaponInEditor = false;

private:
    void Place();

    engine::Ref<engine::Transform> primaryHandBone;
    engine::Ref<engine::Transform> offHandBone;
    engine::Ref<BaseEnemyBehavior> enemy;
};
