#pragma once
// One gamepad as the frame sees it: sixteen buttons (the triggers count as buttons once pulled past half
// way), two sticks and two triggers.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {

enum class GamepadButton : int {
    A, B, X, Y, Start, DpadLeft, DpadRight, DpadUp, DpadDown, RightShoulder, LeftShoulder,
    LeftStickPress, RightStickPress, RightTrigger, LeftTrigger, Select,
    Count
};
// By name ("A", "DpadLeft", ...); an unknown name gives A with `*ok` false.
GamepadButton GamepadButtonFromName(std::string_view name, bool* ok = nullptr);

enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class Gamepad {
public:
    bool connected() const { return connected_; }
    Vector2 leftStick() const { return {axes_[0], axes_[1]}; }  // y up
    Vector2 rightStick() const { return {axes_[2], axes_[3]}; }
    float leftTrigger() const { return axes_[4]; }
    float rightTrigger() const { return axes_[5]; }
    float axis(GamepadAxis a) const { return axes_[size_t(a)]; }
    bool IsPressed(GamepadButton b) const { return held_[size_t(b)]; }
    bool WasPressedThisFrame(GamepadButton b) const { return down_[size_t(b)]; }
    bool WasReleasedThisFrame(GamepadButton b) const { return up_[size_t(b)]; }
    // A button went down or up, or an axis moved more than the noise threshold, this frame.
    bool changedThisFrame() const { return changed_; }
    // No button held and every axis within the noise threshold of rest.
    bool IsAtRest() const;

    static constexpr float kNoiseThreshold = 0.1f;
    static constexpr float kTriggerPressPoint = 0.5f;

private:
    friend class Input;
    bool connected_ = false;
    bool changed_ = false;
    std::array<float, size_t(GamepadAxis::Count)> axes_{};
    std::array<float, size_t(GamepadAxis::Count)> frameStart_{};
    std::array<bool, size_t(GamepadButton::Count)> held_{}, down_{}, up_{};
};

}  // namespace engine
