#pragma once
// Turning an enemy towards its target on the ground plane.
#include "engine/core/Math.hpp"
#include "engine/core/Time.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace Facing {

// The rotation that looks from the enemy at the target horizontally; none when they stand together.
inline bool LookAtTarget(const BaseEnemyBehavior* enemy, engine::Quaternion& out) {
    engine::Vector3 to = enemy->TargetPosition() - enemy->Position();
    to.y = 0.0f;
    if (glm::length(to) < 0.00001f) return false;
    out = engine::math::LookRotation(glm::normalize(to));
    return true;
}

inline void FaceTarget(BaseEnemyBehavior* enemy) {
    engine::Quaternion look;
    if (LookAtTarget(enemy, look)) enemy->SetRotation(look);
}

// A step of the interpolation towards the target with factor frame time x `rate`.
inline void TurnTowardsTarget(BaseEnemyBehavior* enemy, float rate) {
    engine::Quaternion look;
    if (LookAtTarget(enemy, look))
        enemy->SetRotation(engine::math::Lerp(enemy->Rotation(), look, engine::Time::deltaTime() * rate));
}

}  // namespace Facing
