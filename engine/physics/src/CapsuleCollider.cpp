/*
 * Clamps each capsule dimension to its valid range, then passes the change on through
 * ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // -1 becomes X, 7 becomes Z.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

}  // namespace engine
