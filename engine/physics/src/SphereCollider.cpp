/*
 * Clamps a negative radius to zero before reporting the changed shape.
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}

}  // namespace engine
