#pragma once
// A capsule collider along one local axis, centred on the object.
#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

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
