#pragma once
// Movement from WASD and the arrow keys. It sits on the initializer's object for the whole run and hands
// over to the gamepad as soon as the gamepad is used; a left click it passes to the world-space buttons.
#include "engine/core/Component.hpp"
#include "raid/control/IControlBehavior.hpp"

class KeyboardControl final : public engine::Component, public IControlBehavior {
public:
    // Before the character reads the input in its own Update.
    static constexpr int ExecutionOrder = -100;

    void Update() override;

    // Becomes the current source when the keyboard is the chosen device; otherwise switches itself off.
    void Init();

    engine::Vector3 MovementInput() const override { return movementInput; }
    bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    // Also lets go of the input, so a key held while a level loads does not steer once it starts.
    void DisableMovementControl() override;
    void ResetControl() override;

    bool IsMovementControlActive() const { return isMovementControlActive; }

private:
    engine::Vector3 movementInput{0.0f};
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
};
