#pragma once
// What the keyboard and the gamepad sources share: the input with its flags, the unit-length rule and the
// start event, and how a source takes over when its device is the chosen one.
#include "engine/core/Component.hpp"
#include "raid/control/IControlBehavior.hpp"
#include "raid/control/InputType.hpp"

class DeviceControl : public engine::Component, public IControlBehavior {
public:
    // Before the character reads the input in its own Update.
    static constexpr int ExecutionOrder = -100;

    // Becomes the current source when its device is the chosen one; otherwise switches itself off.
    void Init();

    engine::Vector3 MovementInput() const override { return movementInput; }
    bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    // Also lets go of the input, so a key held while a level loads does not steer once it starts.
    void DisableMovementControl() override;
    void ResetControl() override;

    bool IsMovementControlActive() const { return isMovementControlActive; }

protected:
    explicit DeviceControl(InputType device) : device(device) {}
    // The device's raw vector: clamped to unit length; the start event when it leaves rest.
    void SetInput(engine::Vector3 raw);

private:
    InputType device;
    engine::Vector3 movementInput{0.0f};
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
};
