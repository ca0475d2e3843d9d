#pragma once
// The game's one kind of character model (every costume's body): the run flag, the speed over the
// movement settings' animation range, and a strafe blend relative to the aim while a target is held.
#include "engine/core/Math.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"

class CharacterGraphics : public BaseCharacterGraphics {
public:
    static constexpr const char* SPEED = "Speed";
    static constexpr const char* IS_RUNNING = "IsRunning";
    static constexpr const char* MOVEMENT_X = "MovementX";
    static constexpr const char* MOVEMENT_Y = "MovementY";

    void OnMovingStarted() override;
    void OnMovingStoped() override;
    void OnMoving(float speedPercent, engine::Vector3 direction, bool isTargetFound) override;
    void NoOnMoveing() override;
    void CustomFixedUpdate() override {}
    void Unload() override {}
    void Reload() override { ResetBlend(); }
    void Disable() override { ResetBlend(); }
    void Activate() override { ResetBlend(); }

    engine::Vector2 RotatedInput() const { return rotatedInput; }

private:
    void ResetBlend();
    void EaseWeaponsTowards(engine::Vector3 target);

    engine::Vector3 enemyPosition{0.0f};
    float angle = 0.0f;
    engine::Vector2 rotatedInput{0.0f};
};
