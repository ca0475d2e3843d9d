#pragma once
// The base of the box, sphere and capsule colliders (BoxCollider.hpp, SphereCollider.hpp,
// CapsuleCollider.hpp). A collider belongs to its object's layer and follows its transform;
// under a Rigidbody (on the same object or an ancestor) it is part of that body, unless it is a trigger.
// Triggers report OnTriggerEnter/Stay/Exit to the components of both objects once per fixed step.
#include <vector>

#include "engine/core/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsWorld;
struct ColliderState;
}

class Collider : public Component {
public:
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const;
    // The shape as world-space triangles, counter-clockwise seen from outside (for navigation builds).
    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;

protected:
    enum class Kind { Box, Sphere, Capsule };
    explicit Collider(Kind kind) : kind_(kind) {}
    void ShapeChanged();

private:
    friend class physics::PhysicsWorld;
    Kind kind_;
    bool isTrigger_ = false;
    Vector3 center_{0.0f};
    physics::ColliderState* state_ = nullptr;
};

}  // namespace engine
