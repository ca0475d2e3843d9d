#pragma once
// What the game takes the device to be before the control module has chosen: always the joystick.
#include "raid/control/InputType.hpp"

class ControlUtils {
public:
    static InputType GetCurrentInputType() { return InputType::UIJoystick; }
};
