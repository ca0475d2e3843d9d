#pragma once
// Movement from the gamepad's left stick, and the gamepad's buttons for the on-screen buttons that follow
// them. It hands over to the keyboard when a key is used or the gamepad goes away.
#include <map>

#include "raid/control/DeviceControl.hpp"

class GamepadControl final : public DeviceControl {
public:
    GamepadControl() : DeviceControl(InputType::Gamepad) {}
    void Update() override;

    // False without a gamepad. A button pressed and released within one frame reads as both.
    static bool WasButtonPressedThisFrame(GamepadButtonType button);
    static bool WasButtonReleasedThisFrame(GamepadButtonType button);
    // When each held button went down (scaled seconds); released buttons are not listed.
    static const std::map<GamepadButtonType, float>& GamepadButtonPressedTime();
};
