/*
 * Stores the size without signs, so -2 becomes 2, then passes the change on.
 */
#include "engine/physics/BoxCollider.hpp"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
    size_ = glm::abs(s);
    ShapeChanged();
}

}  // namespace engine
