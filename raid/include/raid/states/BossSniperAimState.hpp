#pragma once
// The boss sniper's aim: yellow for `yellowAimingDuration`, red for `redAimingDuration`, turning towards
// the player meanwhile (while red only when it may), the laser cast every frame from 0.25 s on.
#include "framework/tween/TweenCase.hpp"
#include "raid/states/StateBehavior.hpp"

class BossSniperBehavior;

class BossSniperAimState : public StateBehavior<BossSniperBehavior> {
public:
    static constexpr float TurnRate = 5.0f;
    static constexpr float LaserDelay = 0.25f;

    explicit BossSniperAimState(BossSniperBehavior* bossBehaviour) : StateBehavior(bossBehaviour), boss(bossBehaviour) {}
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsYellow() const { return isYellow; }
    bool IsAimingFinished() const { return isAimingFinished; }

private:
    BossSniperBehavior* const boss;
    bool isYellow = true;
    bool isAimingFinished = false;
    float startAimingTime = 0.0f;
    Corvane::TweenCasePtr delayedCase;
};
