/*
 * Fronts a Bullet rigid body with settings that are kept even while there is none. Setters store
 * their value and, while state_ is set, tell the physics world about it. Velocity, sleep and pose
 * calls go through Live to the Bullet body, and the getters fall back to the stored fields or the
 * transform when Live gives null.
 */
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

#include "Convert.hpp"
#include "PhysicsWorld.hpp"

namespace engine {
namespace {

using physics::Bt;
using physics::Gl;

// The live Bullet body, built first if the world has not caught up with a new body yet.
btRigidBody* Live(physics::BodyState* s) {
    if (!s) return nullptr;
    // A body marked for rebuild is synced too, so callers don't write to one that is about to be
    // replaced.
    if (!s->body || s->rebuild) physics::PhysicsWorld::Get().Sync();
    return s->body.get();
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (state_ && physics::PhysicsWorld::Existing()) physics::PhysicsWorld::Existing()->Remove(this);
}

void Rigidbody::OnEnable() { physics::PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDisable() {
    if (state_ && physics::PhysicsWorld::Existing()) physics::PhysicsWorld::Existing()->Remove(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (state_) physics::PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    if (state_) physics::PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetMass(float value) {
    // Kept above zero because Bullet treats a mass of zero as a static body.
    mass_ = std::max(1e-7f, value);
    if (state_) physics::PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetDrag(float value) {
    drag_ = std::max(0.0f, value);
    if (state_) physics::PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    if (state_) physics::PhysicsWorld::Get().BodySettingsChanged(this);
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* b = Live(state_);
    return b ? Gl(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored as well as passed on, so the value is not lost while there is no Bullet body.
    velocity_ = v;
    sleeping_ = false;
    if (btRigidBody* b = Live(state_)) {
        b->setLinearVelocity(Bt(v));
        if (!isKinematic_) b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = Live(state_);
    return b ? Gl(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (btRigidBody* b = Live(state_)) {
        b->setAngularVelocity(Bt(w));
        if (!isKinematic_) b->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* b = Live(state_);
    // Forces do not move a kinematic body, and without a Bullet body the force is dropped, not
    // saved for later.
    if (!b || isKinematic_) return;
    sleeping_ = false;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(Bt(force)); break;
        // Multiplying by mass cancels Bullet's division by it: an acceleration of 3 on mass 2
        // becomes a force of 6, which gives 3 again.
        case ForceMode::Acceleration: b->applyCentralForce(Bt(force * mass_)); break;
        case ForceMode::Impulse: b->applyCentralImpulse(Bt(force)); break;
        case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + Bt(force)); break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& point, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = position();
    const float distance = glm::length(centre - point);
    if (radius > 0 && distance > radius) return;
    // Falls off linearly to nothing at the radius: force 100 at distance 2.5 of radius 10 gives
    // 75. A radius of zero or less means full force at any distance.
    const float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
    // The modifier lowers the apparent source of the blast, tilting the push upwards; the strength
    // still uses the real point.
    Vector3 dir = math::Normalized(centre - (point - Vector3(0, upwardsModifier, 0)));
    // A body exactly at the source has no direction of its own and is pushed straight up.
    if (dir == Vector3(0.0f)) dir = Vector3(0, 1, 0);
    AddForce(dir * strength, mode);
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    if (btRigidBody* b = Live(state_)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because Bullet's plain setter leaves a body in DISABLE_DEACTIVATION unchanged,
        // and WakeUp puts kinematic bodies in that state.
        b->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    if (btRigidBody* b = Live(state_)) {
        b->forceActivationState(isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Live(state_);
    return b ? b->getActivationState() == ISLAND_SLEEPING : sleeping_;
}

Vector3 Rigidbody::position() const {
    // Syncs even when a body exists, which Live alone would not do, so the pose is read after the
    // world has caught up.
    if (state_) physics::PhysicsWorld::Get().Sync();
    btRigidBody* b = Live(state_);
    return b ? Gl(b->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (state_) physics::PhysicsWorld::Get().Sync();
    btRigidBody* b = Live(state_);
    if (!b) return transform()->rotation();
    return Gl(b->getWorldTransform().getRotation());
}

}  // namespace engine
