#pragma once
// The bones of a ragdoll: every Rigidbody at or below a root on one layer, with the collider of its object
// and its local pose as captured. All bones switch together between resting (kinematic, no gravity,
// asleep, collider off) and simulated. Bones are not joined: each falls on its own.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

class Collider;
class Transform;

class Ragdoll {
public:
    // Captures the bones below `root` on `layer` and rests them.
    void Init(Transform* root, int layer);
    // Simulates every bone and pushes each away from `point` (see Rigidbody::AddExplosionForce).
    void Activate(float force, const Vector3& point, float radius, ForceMode mode = ForceMode::Impulse);
    void Deactivate();
    // Puts every bone back at its captured local position, rotation and scale.
    void ResetPoses();

    bool isActive() const { return active_; }
    size_t boneCount() const { return bones_.size(); }

private:
    struct Bone {
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        Vector3 localPosition{0.0f};
        Quaternion localRotation{1, 0, 0, 0};
        Vector3 localScale{1.0f};
    };
    std::vector<Bone> bones_;
    bool active_ = false;
};

}  // namespace engine
