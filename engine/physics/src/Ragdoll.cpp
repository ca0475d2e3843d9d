/*
 * Switches a set of rigidbodies under a root between frozen and simulated, and can put them back
 * in the local poses they had at Init. Init gathers the bodies of one layer and leaves them
 * frozen. Activate and Deactivate then flip bodies and colliders together, while ResetPoses writes
 * transforms alone and leaves the physics settings as they are.
 */
#include "engine/physics/Ragdoll.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

void Ragdoll::Init(Transform* root, int layer) {
    bones_.clear();
    if (!root) return;
    for (Rigidbody* rb : root->gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        if (rb->gameObject()->layer() != layer) continue;
        Transform* t = rb->transform();
        bones_.push_back(Bone{rb, rb->GetComponent<Collider>(), t->localPosition(), t->localRotation(), t->localScale()});
    }
    Deactivate();
}

void Ragdoll::Activate(float force, const Vector3& point, float radius, ForceMode mode) {
    active_ = true;
    for (Bone& b : bones_) {
        if (!b.body) continue;
        if (b.collider) b.collider->SetEnabled(true);
        // Must come before the explosion: AddForce returns early for a kinematic body, so the push
        // would be lost.
        b.body->SetIsKinematic(false);
        b.body->SetUseGravity(true);
        b.body->WakeUp();
        b.body->AddExplosionForce(force, point, radius, 0.0f, mode);
    }
}

void Ragdoll::Deactivate() {
    active_ = false;
    for (Bone& b : bones_) {
        if (!b.body) continue;
        b.body->SetIsKinematic(true);
        b.body->SetUseGravity(false);
        b.body->Sleep();
        if (b.collider) b.collider->SetEnabled(false);
    }
}

void Ragdoll::ResetPoses() {
    for (Bone& b : bones_) {
        if (!b.body) continue;
        Transform* t = b.body->transform();
        t->SetLocalPositionAndRotation(b.localPosition, b.localRotation);
        t->SetLocalScale(b.localScale);
    }
}

}  // namespace engine
