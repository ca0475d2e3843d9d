#pragma once
// The sniper's aim: the laser shows in the alert colour, turns red, and the state finishes; the sniper
// turns towards the target meanwhile (also while red unless it holds still then).
#include "framework/tween/TweenCase.hpp"
#include "raid/states/StateBehavior.hpp"

class SniperEnemyBehavior;

class SniperAimState : public StateBehavior<SniperEnemyBehavior> {
public:
    static constexpr float TurnRate = 5.0f;
    static constexpr float LaserDelay = 0.25f;  // seconds before the laser starts to aim

    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsYellow() const { return isYellow; }

private:
    bool isYellow = true;
    float startTime = 0.0f;
    Corvane::TweenCasePtr delayedCase;
};
