#pragma once
// Movement from WASD and the arrow keys. It sits on the initializer's object for the whole run and hands
// over to the gamepad as soon as the gamepad is used; a left click it passes to the world-space buttons.
#include "raid/control/DeviceControl.hpp"

class KeyboardControl final : public DeviceControl {
public:
    KeyboardControl() : DeviceControl(InputType::Keyboard) {}
    void Update() override;
};
