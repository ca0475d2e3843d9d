#pragma once
// Box, sphere and capsule colliders. A collider belongs to its object's layer and follows its transform;
// under a Rigidbody (on the same object or an ancestor) it is part of that body, unless it is a trigger.
// Triggers report OnTriggerEnter/Stay/Exit to the components of both objects once per fixed step.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsWorld;
struct ColliderState;
}

// World-space axis-aligned box.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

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

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s);

private:
    Vector3 size_{1.0f};
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    float radius() const { return radius_; }
    void SetRadius(float r);
    // Full height, end caps included.
    float height() const { return height_; }
    void SetHeight(float h);
    // Axis of the capsule in local space: 0 X, 1 Y, 2 Z.
    int direction() const { return direction_; }
    void SetDirection(int axis);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
