#pragma once
// Movement from the gamepad's left stick, and the gamepad's buttons for the on-screen buttons that follow
// them. It hands over to the keyboard when a key is used or the gamepad goes away.
#include <map>

#include "engine/core/Component.hpp"
#include "raid/control/IControlBehavior.hpp"
#include "raid/control/InputType.hpp"

class GamepadControl final : public engine::Component, public IControlBehavior {
public:
    static constexpr int ExecutionOrder = -100;

    void Update() override;

    void Init();

    engine::Vector3 MovementInput() const override { return movementInput; }
    bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    void DisableMovementControl() override;
    void ResetControl() override;

    bool IsMovementControlActive() const { return isMovementControlActive; }

    // False without a gamepad. A button pressed and released within one frame reads as both.
    static bool WasButtonPressedThisFrame(GamepadButtonType button);
    static bool WasButtonReleasedThisFrame(GamepadButtonType button);
    // When each held button went down (scaled seconds); released buttons are not listed.
    static const std::map<GamepadButtonType, float>& GamepadButtonPressedTime();

private:
    engine::Vector3 movementInput{0.0f};
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
};
