/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it. A
 * non-null state_ marks it as known to the world, and edits are passed on only then; otherwise
 * they just change the fields. Bounds and triangles are computed from the collider on each call.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>

#include "PhysicsWorld.hpp"

namespace engine {

Collider::~Collider() {
    if (state_ && physics::PhysicsWorld::Existing()) physics::PhysicsWorld::Existing()->Remove(this);
}

void Collider::OnEnable() { physics::PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
    if (state_ && physics::PhysicsWorld::Existing()) physics::PhysicsWorld::Existing()->Remove(this);
}

// The new ancestors may hold a different Rigidbody, so the attachment is worked out again.
void Collider::OnTransformParentChanged() {
    if (state_) physics::PhysicsWorld::Get().Reattach(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // A trigger is not part of a body, so switching changes what the collider is attached to.
    if (state_) physics::PhysicsWorld::Get().Reattach(this);
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (state_) physics::PhysicsWorld::Get().ShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const { return physics::PhysicsWorld::AttachedBody(*this); }

Bounds Collider::bounds() const {
    physics::WorldShape s = physics::PhysicsWorld::ComputeShape(*this);
    return Bounds{s.aabbMin, s.aabbMax};
}

void Collider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    physics::AppendTriangles(physics::PhysicsWorld::ComputeShape(*this), vertices, indices);
}

}  // namespace engine
