#pragma once
// The aiming rules every gun shares.
#include "engine/core/Math.hpp"

namespace GunAim {

// Whether `shootDirection` lies within `maxAngle` degrees (exclusive) of the gun's facing flattened to
// the ground; a zero-length direction always passes.
inline bool Faces(engine::Vector3 shootDirection, engine::Vector3 gunForward, float maxAngle) {
    gunForward.y = 0.0f;
    if (glm::length(shootDirection) * glm::length(gunForward) < 1e-15f) return true;
    return engine::math::Angle(shootDirection, gunForward) < maxAngle;
}

// From `muzzle` to `target` at the muzzle's height.
inline engine::Vector3 DirectionAtMuzzleHeight(engine::Vector3 muzzle, engine::Vector3 target) {
    target.y = muzzle.y;
    return target - muzzle;
}

}  // namespace GunAim
