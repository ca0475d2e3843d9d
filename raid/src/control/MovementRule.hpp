#pragma once
// The rule the keyboard and the gamepad share: clamp the raw vector to unit length, and raise the
// activation event when the input leaves rest.
#include "raid/control/IControlBehavior.hpp"

namespace movement_rule {

// Writes the new input and flag; raises `source.OnMovementInputActivated` on the step from rest.
void Apply(IControlBehavior& source, engine::Vector3 raw, engine::Vector3& input, bool& nonZero);

}  // namespace movement_rule
