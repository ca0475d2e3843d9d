/*
 * Aims the sniper's laser through a yellow and then a red delay, and reports the finish when the
 * red one runs out. The handle delayedCase holds whichever delay is running, so killing it on exit
 * also prevents a late finish.
 */
#include "raid/states/SniperAimState.hpp"

#include "Facing.hpp"
#include "KillCase.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/enemy/SniperEnemyBehavior.hpp"

namespace {
const int kAimHash = engine::Animator::Hash("Aim");

}  // namespace

void SniperAimState::OnStart() {
    isYellow = true;
    Target->EnableLaser();
    KillCase(delayedCase);
    delayedCase = Corvane::Tween::DelayedCall(Target, Target->YellowAimingDuration(), [this] {
        isYellow = false;
        Target->MakeLaserRed();
        delayedCase = Corvane::Tween::DelayedCall(Target, Target->RedAimingDuration(), [this] { InvokeOnFinished(); });
    });
    startTime = engine::Time::time();
    if (engine::Animator* animator = Target->Animator()) animator->SetBool(kAimHash, true);
}

void SniperAimState::OnUpdate() {
    // A static red laser stops the turning, so the sniper keeps the heading it had when yellow
    // ended.
    if (isYellow || !Target->IsRedStatic()) Facing::TurnTowardsTarget(Target, TurnRate);
    if (engine::Time::time() >= startTime + LaserDelay) Target->AimLaser();
}

void SniperAimState::OnEnd() {
    KillCase(delayedCase);
    Target->DisableLaser();
    if (engine::Animator* animator = Target->Animator()) animator->SetBool(kAimHash, false);
}
