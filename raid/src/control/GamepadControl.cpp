/*
 * Polls the gamepad while this control is the current one. Each update first decides whether to
 * hand over to the keyboard, then refreshes the shared table of press times, and last feeds the
 * left stick to SetInput. The static queries ask the pad directly and do not depend on which
 * control is current.
 */
#include "raid/control/GamepadControl.hpp"

#include "ControlNames.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "raid/control/Control.hpp"

using engine::Input;

namespace {

std::map<GamepadButtonType, float>& PressedTime() {
    static std::map<GamepadButtonType, float> times;
    // A static initialiser runs once, so the hook is added a single time however often the table
    // is fetched.
    static const bool hooked = (engine::Loop::AddResetHook([] { times.clear(); }), true);
    (void)hooked;
    return times;
}

}  // namespace

void GamepadControl::Update() {
    if (Control::CurrentControl() != this) return;
    const engine::Gamepad& pad = Input::gamepad();
    if (!pad.connected() || Input::keyboardUpdatedThisFrame()) {
        Control::ChangeInputType(InputType::Keyboard);
        return;
    }
    auto& times = PressedTime();
    for (int i = 0; i < kGamepadButtonTypeCount; ++i) {
        auto button = GamepadButtonType(i);
        // try_emplace keeps the first time while a button stays down: pressed at 2.0 and still
        // held at 2.5, it reads 2.0.
        if (pad.IsPressed(control_names::ToEngine(button)))
            times.try_emplace(button, engine::Time::time());
        else
            times.erase(button);
    }
    // Tested after the table is refreshed, so presses are still timed while movement is off.
    if (!IsMovementControlActive()) return;
    engine::Vector2 stick = pad.leftStick();
    SetInput(engine::Vector3(stick.x, 0.0f, stick.y));
}

bool GamepadControl::WasButtonPressedThisFrame(GamepadButtonType button) {
    const engine::Gamepad& pad = Input::gamepad();
    engine::GamepadButton b = control_names::ToEngine(button);
    return pad.connected() && b != engine::GamepadButton::Count && pad.WasPressedThisFrame(b);
}

bool GamepadControl::WasButtonReleasedThisFrame(GamepadButtonType button) {
    const engine::Gamepad& pad = Input::gamepad();
    engine::GamepadButton b = control_names::ToEngine(button);
    // A button released by the gamepad going away still counts as released.
    return b != engine::GamepadButton::Count && pad.WasReleasedThisFrame(b);
}

const std::map<GamepadButtonType, float>& GamepadControl::GamepadButtonPressedTime() { return PressedTime(); }
