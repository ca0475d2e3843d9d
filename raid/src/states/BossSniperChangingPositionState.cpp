/*
 * Walks the boss to its next patrol point, cycling through the list from one visit to the next,
 * and finishes once it is near and the player is alive.
 */
#include "raid/states/BossSniperChangingPositionState.hpp"

#include "EnemyTransitions.hpp"
#include "engine/anim/Animator.hpp"
#include "raid/enemy/BossSniperBehavior.hpp"

namespace {
const int kMovementSpeedHash = engine::Animator::Hash("Movement Speed");
}

void BossSniperChangingPositionState::OnStart() {
    const std::vector<engine::Vector3>& points = Target->PatrollingPoints();
    if (points.empty()) {
        // Nowhere to walk to: it aims from where it stands.
        nextPosition = Target->Position();
        return;
    }
    // The index carries over between entries and wraps: with three points, 2 is followed by 0.
    positionId = (positionId + 1) % int(points.size());
    nextPosition = points[size_t(positionId)];
    Target->MoveToPoint(nextPosition);
}

void BossSniperChangingPositionState::OnUpdate() {
    engine::Vector3 to = nextPosition - Target->Position();
    // Height is dropped, so a point above or below the boss's own position can still count as
    // reached.
    to.y = 0.0f;
    if (engine::Animator* animator = Target->Animator())
        animator->SetFloat(kMovementSpeedHash, Target->MovementRatio(Target->Stats().moveSpeed));
    if (glm::length(to) < ArriveDistance && EnemyTransitions::PlayerAlive()) InvokeOnFinished();
}

void BossSniperChangingPositionState::OnEnd() { Target->StopMoving(); }
