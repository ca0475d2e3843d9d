#pragma once
// The one movement input of the game. The start-up module picks the device once per run; keyboard and
// gamepad hand over to each other when the other one is used; in a raid scene set to the joystick the
// HUD's joystick registers itself. Readers take the current source's vector, or zero when there is none.
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "raid/control/IControlBehavior.hpp"
#include "raid/control/InputType.hpp"

class GamepadData;

class Control {
public:
    static void Init(InputType inputType, GamepadData* gamepadData);
    // Switches device: the keyboard or gamepad source in use is destroyed (at the end of the frame) and
    // one for the new device is made; for the joystick the current source stays. Raises OnInputChanged.
    static void ChangeInputType(InputType inputType);
    // A source must be a component; anything else is refused with a log line.
    static void SetControl(IControlBehavior* control);
    static void EnableMovementControl();
    static void DisableMovementControl();

    static InputType GetInputType();
    // The source in use, or null (none chosen yet, or its object is gone).
    static IControlBehavior* CurrentControl();
    static GamepadData* GetGamepadData();
    static bool IsInitialized();
    static engine::Event<InputType>& OnInputChanged();

    // The current source's input, zero without one: the character's movement intent.
    static engine::Vector3 MovementInput();
    static bool IsMovementInputNonZero();

    static void Reset();
};
