#pragma once
// A simulated body made of the non-trigger colliders on its object and on descendants without a body of
// their own. Dynamic bodies move their transform after each fixed step; kinematic bodies follow their
// transform. Moving a dynamic body's transform from code teleports the body. The centre of mass is the
// object's origin.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

namespace physics {
class PhysicsWorld;
struct BodyState;
}

enum class ForceMode {
    Force,           // mass * distance / time^2, over the next step
    Acceleration,    // distance / time^2, over the next step, mass ignored
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, mass ignored
};

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    float mass() const { return mass_; }
    void SetMass(float value);  // at least 1e-7
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from `point` that falls off linearly to nothing at `radius` (no fall-off for radius 0);
    // `upwardsModifier` lowers the point, lifting the push. Bodies farther than `radius` are untouched.
    void AddExplosionForce(float force, const Vector3& point, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The body's pose as the simulation holds it.
    Vector3 position() const;
    Quaternion rotation() const;

private:
    friend class physics::PhysicsWorld;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vector3 velocity_{0.0f};         // kept while the body is out of the world
    Vector3 angularVelocity_{0.0f};
    bool sleeping_ = false;
    physics::BodyState* state_ = nullptr;
};

}  // namespace engine
