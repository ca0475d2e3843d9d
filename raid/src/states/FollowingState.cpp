/*
 * Chases the target by sending the agent to a cached copy of its position, refreshed only when the
 * target has moved far enough from it. Speed and animation are updated on every frame instead.
 * MeleeFollowAttackState reuses both steps with its own distance.
 */
#include "raid/states/FollowingState.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMeshAgent.hpp"

namespace {
const int kMovementSpeedHash = engine::Animator::Hash("Movement Speed");
}

void FollowingState::OnStart() {
    cachedTargetPos = Target->TargetPosition();
    isSlowed = Target->IsWalking;
    const EnemyStats& stats = Target->Stats();
    Target->SetAgentSpeed(isSlowed ? stats.patrollingSpeed : stats.moveSpeed);
    Target->MoveToPoint(cachedTargetPos);
}

void FollowingState::OnUpdate() {
    Repath(RepathDistance);
    UpdateSpeed();
}

void FollowingState::Repath(float distance) {
    const engine::Vector3 targetPos = Target->TargetPosition();
    // Measured from the last goal, not the last frame, so small moves add up: with distance 1,
    // straight steps of 0.4 cause a new path on the third.
    if (glm::distance(targetPos, cachedTargetPos) <= distance) return;
    cachedTargetPos = targetPos;
    Target->MoveToPoint(cachedTargetPos);
}

void FollowingState::UpdateSpeed() {
    const EnemyStats& stats = Target->Stats();
    if (isSlowed && !Target->IsWalking)
        Target->SetAgentSpeed(stats.moveSpeed);
    else if (!isSlowed && Target->IsWalking)
        Target->SetAgentSpeed(stats.patrollingSpeed);
    if (engine::Animator* animator = Target->Animator()) {
        const engine::NavMeshAgent* agent = Target->NavMeshAgent();
        const float speed = agent ? agent->speed() : 0.0f;
        animator->SetFloat(kMovementSpeedHash,
                           Target->MovementRatio(speed) * (isSlowed ? stats.patrollingMutliplier : 1.0f));
    }
}

void FollowingState::OnEnd() { Target->StopMoving(); }
