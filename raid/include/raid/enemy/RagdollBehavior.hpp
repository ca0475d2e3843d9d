#pragma once
// The enemy's ragdoll: its bones are the bodies on the Ragdoll layer below the enemy, resting until the
// enemy dies. A plain object owned by the enemy.
#include "engine/core/Math.hpp"
#include "engine/physics/Ragdoll.hpp"

namespace engine {
class Transform;
}

class RagdollBehavior {
public:
    static constexpr int RagdollLayer = 14;

    // Captures the bones below `ragdollParentTransform` and rests them.
    void Init(engine::Transform* ragdollParentTransform);
    // Simulates the bones, pushed away from `point` by `force` falling off to nothing at `radius`.
    void ActivateWithForce(engine::Vector3 point, float force, float radius);
    // Rests the bones where they lie.
    void Disable();
    // The captured local poses back.
    void Reset();

    bool IsActive() const { return ragdoll_.isActive(); }
    size_t BoneCount() const { return ragdoll_.boneCount(); }

private:
    engine::Ragdoll ragdoll_;
};
