/*
 * Passes animation events on to the enemy that owns the animated model. An event is matched by its
 * function name: OnCallbackInvoked carries the callback type in its integer parameter, while the
 * other names map to a fixed type through kReceivers. Init has to set the owner first, as Forward
 * drops the callback without one.
 */
#include "raid/enemy/EnemyAnimationCallback.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace {

// The entry count is part of the array type, so adding a receiver means raising it too.
constexpr std::array<std::pair<std::string_view, EnemyCallbackType>, 11> kReceivers{{
    {"OnHitCallback", EnemyCallbackType::Hit},
    {"OnHitFinishCallback", EnemyCallbackType::HitFinish},
    {"OnLeftHitCallback", EnemyCallbackType::LeftHit},
    {"OnRightHitCallback", EnemyCallbackType::RightHit},
    {"OnBossLeftStepCallback", EnemyCallbackType::BossLeftStep},
    {"OnBossRightStepCallback", EnemyCallbackType::BossRightStep},
    {"OnBossDeathFallCallback", EnemyCallbackType::BossDeathFall},
    {"OnBossEnterFallCallback", EnemyCallbackType::BossEnterFall},
    {"OnBossKickCallback", EnemyCallbackType::BossKick},
    {"OnBossEnterFallFinishedCallback", EnemyCallbackType::BossEnterFallFinished},
    {"OnReloadFinishedCallback", EnemyCallbackType::ReloadFinished},
}};

}  // namespace

void EnemyAnimationCallback::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OnCallbackInvoked") {
        OnCallbackInvoked(EnemyCallbackType(event.intParameter));
        return;
    }
    // A name that is not in the table is ignored without a message.
    for (const auto& [name, type] : kReceivers)
        if (event.functionName == name) {
            Forward(type);
            return;
        }
}

void EnemyAnimationCallback::Init(BaseEnemyBehavior* owner) { baseEnemyBehavior = owner; }

void EnemyAnimationCallback::Forward(EnemyCallbackType type) {
    if (BaseEnemyBehavior* enemy = baseEnemyBehavior.get()) enemy->OnAnimatorCallback(type);
}
