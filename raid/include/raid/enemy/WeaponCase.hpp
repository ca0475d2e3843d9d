#pragma once
// A weapon model held in a holder of the enemy's model (a template piece nothing creates).
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Transform;
}

struct WeaponCase {
    engine::Ref<engine::Transform> weaponTransform;
    engine::Ref<engine::Transform> weaponHolderTransform;
    engine::Vector3 LocalPosition{0.0f};
    engine::Quaternion LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 LocalScale{1.0f};

    // Init and Reset show the weapon; Activate hides it.
    void Init();
    void Reset();
    void Activate();
};
