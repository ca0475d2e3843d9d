/*
 * Keeps no state of its own: the caller's vector and flag are both written before the event is
 * raised, so listeners can read new values.
 */
#include "MovementRule.hpp"

#include <glm/geometric.hpp>

namespace movement_rule {

namespace {
constexpr float kNonZeroLength = 0.1f;
}

void Apply(IControlBehavior& source, engine::Vector3 raw, engine::Vector3& input, bool& nonZero) {
    if (glm::dot(raw, raw) > 1.0f) raw = glm::normalize(raw);
    const bool wasZero = !nonZero;
    input = raw;
    const float length = glm::length(raw);
    nonZero = length > kNonZeroLength;
    if (wasZero && nonZero) source.OnMovementInputActivated.Invoke();
}

}  // namespace movement_rule
