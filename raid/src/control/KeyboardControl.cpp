/*
 * Polls movement keys while this control is current, and hands over to the gamepad once that is
 * used.
 */
#include "raid/control/KeyboardControl.hpp"

#include "engine/input/Input.hpp"
#include "framework/core/WorldSpaceRaycaster.hpp"
#include "raid/control/Control.hpp"

using engine::Input;
using engine::KeyCode;

void KeyboardControl::Update() {
    if (Control::CurrentControl() != this) return;
    const engine::Gamepad& pad = Input::gamepad();
    // Letting go of a stick is also a change, but it ends at rest and so does not switch.
    if (pad.connected() && pad.changedThisFrame() && !pad.IsAtRest()) {
        Control::ChangeInputType(InputType::Gamepad);
        return;
    }
    if (Input::GetMouseButtonDown(0)) Corvane::WorldSpaceRaycaster::Raycast(Input::mousePosition());
    if (!IsMovementControlActive()) return;

    auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); };
    // Opposite keys cancel out. D with W gives (1, 0, 1), which SetInput shortens to about (0.71,
    // 0, 0.71).
    float x = (held(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) - (held(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
    float z = (held(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f) - (held(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f);
    SetInput(engine::Vector3(x, 0.0f, z));
}
