#pragma once
// On an enemy's animated model: forwards the animation events of its clips to the enemy by their
// function names ("OnHitCallback", "OnHitFinishCallback", ... , "OnCallbackInvoked" with the type's
// number as its int parameter).
#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "raid/enemy/EnemyType.hpp"

class BaseEnemyBehavior;

class EnemyAnimationCallback : public engine::AnimationEventReceiver {
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    void Init(BaseEnemyBehavior* baseEnemyBehavior);

    void OnHitCallback() { Forward(EnemyCallbackType::Hit); }
    void OnHitFinishCallback() { Forward(EnemyCallbackType::HitFinish); }
    void OnLeftHitCallback() { Forward(EnemyCallbackType::LeftHit); }
    void OnRightHitCallback() { Forward(EnemyCallbackType::RightHit); }
    void OnBossLeftStepCallback() { Forward(EnemyCallbackType::BossLeftStep); }
    void OnBossRightStepCallback() { Forward(EnemyCallbackType::BossRightStep); }
    void OnBossDeathFallCallback() { Forward(EnemyCallbackType::BossDeathFall); }
    void OnBossEnterFallCallback() { Forward(EnemyCallbackType::BossEnterFall); }
    void OnBossKickCallback() { Forward(EnemyCallbackType::BossKick); }
    void OnBossEnterFallFinishedCallback() { Forward(EnemyCallbackType::BossEnterFallFinished); }
    void OnReloadFinishedCallback() { Forward(EnemyCallbackType::ReloadFinished); }
    void OnCallbackInvoked(EnemyCallbackType enemyCallbackType) { Forward(enemyCallbackType); }

    // Editor tools that do nothing while the game runs.
    void MultiplyRagdollWidth() {}
    void ClearRagdoll() {}

    float ragdollSizeMultiplier = 1.0f;  // editor tool only

private:
    void Forward(EnemyCallbackType type);
    engine::Ref<BaseEnemyBehavior> baseEnemyBehavior;
};
