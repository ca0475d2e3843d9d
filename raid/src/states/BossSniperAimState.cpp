/*
 * Times the boss's aim with two chained delayed calls, yellow laser then red, while each update
 * turns the boss and re-aims the laser. Both delays share delayedCase, so killing it on exit stops
 * whichever one is pending.
 */
#include "raid/states/BossSniperAimState.hpp"

#include "EnemyTransitions.hpp"
#include "KillCase.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/enemy/BossSniperBehavior.hpp"
#include "Facing.hpp"

namespace {
const int kAimHash = engine::Animator::Hash("Aim");
}

void BossSniperAimState::OnStart() {
    isAimingFinished = false;
    isYellow = true;
    boss->MakeLaserYellow();
    KillCase(delayedCase);
    delayedCase = Corvane::Tween::DelayedCall(boss, boss->YellowLaserAinimgDuration(), [this] {
        isYellow = false;
        boss->MakeLaserRed();
        delayedCase =
            Corvane::Tween::DelayedCall(boss, boss->RedLaserAimingDuration(), [this] { isAimingFinished = true; });
    });
    startAimingTime = engine::Time::time();
    if (engine::Animator* animator = boss->Animator()) animator->SetBool(kAimHash, true);
}

void BossSniperAimState::OnUpdate() {
    // Turning goes on all through yellow; in red the boss's own setting decides, so the heading
    // can be fixed before the shot.
    if (isYellow || boss->CanAimDuringRedLaserStage()) Facing::TurnTowardsTarget(boss, TurnRate);
    if (engine::Time::time() >= startAimingTime + LaserDelay) boss->AimLaser();
    // The finish is polled here, not raised by the delayed call, so an aim that ends while the
    // player is dead waits.
    if (isAimingFinished && EnemyTransitions::PlayerAlive()) InvokeOnFinished();
}

void BossSniperAimState::OnEnd() {
    KillCase(delayedCase);
    boss->DisableLaser();
    if (engine::Animator* animator = boss->Animator()) animator->SetBool(kAimHash, false);
}
