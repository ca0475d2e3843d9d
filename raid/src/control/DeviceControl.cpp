/*
 * Holds the movement state of a device control, which becomes the current control only when its
 * device matches the chosen input type.
 */
#include "raid/control/DeviceControl.hpp"

#include <glm/geometric.hpp>

#include "raid/control/Control.hpp"

namespace {
constexpr float kNonZeroLength = 0.1f;
}

void DeviceControl::Init() {
    if (Control::GetInputType() == device) {
        Control::SetControl(this);
        SetEnabled(true);
        isMovementControlActive = true;
    } else {
        SetEnabled(false);
    }
}

void DeviceControl::DisableMovementControl() {
    isMovementControlActive = false;
    ResetControl();
}

void DeviceControl::ResetControl() {
    movementInput = engine::Vector3(0.0f);
    isMovementInputNonZero = false;
}

void DeviceControl::SetInput(engine::Vector3 raw) {
    if (glm::dot(raw, raw) > 1.0f) raw = glm::normalize(raw);
    // Read before the flag is overwritten, so the event fires once per departure from rest:
    // lengths 0, 0.05, 0.5, 0.8 raise it at 0.5 alone.
    const bool wasAtRest = !isMovementInputNonZero;
    movementInput = raw;
    isMovementInputNonZero = glm::length(raw) > kNonZeroLength;
    if (wasAtRest && isMovementInputNonZero) OnMovementInputActivated.Invoke();
}
