#include "raid/enemy/RagdollBehavior.hpp"

void RagdollBehavior::Init(engine::Transform* ragdollParentTransform) {
    ragdoll_.Init(ragdollParentTransform, RagdollLayer);
}

// Force over one step, as an explosion pushes: the editor force is sized for bones of a body's mass.
void RagdollBehavior::ActivateWithForce(engine::Vector3 point, float force, float radius) {
    ragdoll_.Activate(force, point, radius, engine::ForceMode::Force);
}

void RagdollBehavior::Disable() { ragdoll_.Deactivate(); }

void RagdollBehavior::Reset() { ragdoll_.ResetPoses(); }
