#pragma once
// One source of the movement input (the on-screen joystick, the keyboard, the gamepad). Every source is
// a component, so the facade that hands it out knows when it is gone.
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

class IControlBehavior {
public:
    virtual ~IControlBehavior() = default;

    // (x, 0, z) on the ground plane, length at most 1.
    virtual engine::Vector3 MovementInput() const = 0;
    virtual bool IsMovementInputNonZero() const = 0;
    virtual void EnableMovementControl() = 0;
    virtual void DisableMovementControl() = 0;
    virtual void ResetControl() = 0;

    // Raised when the input goes from rest to moving.
    engine::Event<> OnMovementInputActivated;
};
