/*
 * Walks the enemy round its patrol points with a pause at each, going from the last back to the
 * first. With no points, or a single one already reached, it stands still. The pause is a delayed
 * call held in idleCase, which is killed on exit so that it cannot send the enemy walking after
 * the state is left.
 */
#include "raid/states/PatrollingState.hpp"

#include "KillCase.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "framework/tween/Tween.hpp"

namespace {

const int kMovementSpeedHash = engine::Animator::Hash("Movement Speed");

}  // namespace

engine::Vector3 PatrollingState::FirstPoint() const {
    const auto& points = Target->PatrollingPoints();
    return points.empty() ? engine::Vector3(0.0f) : points.front();
}

void PatrollingState::OnStart() {
    KillCase(idleCase);
    const auto& points = Target->PatrollingPoints();
    if (points.empty() || (points.size() == 1 && glm::distance(Position(), points[0]) < ArrivalDistance)) {
        isStationary = true;
        Target->StopMoving();
        return;
    }
    Target->SetAgentSpeed(Target->Stats().patrollingSpeed);
    pointId = 0;
    GoToPoint();
}

void PatrollingState::GoToPoint() {
    const auto& points = Target->PatrollingPoints();
    if (points.empty()) return;
    Target->MoveToPoint(points[size_t(pointId) % points.size()]);
    isStationary = false;
}

void PatrollingState::OnUpdate() {
    const auto& points = Target->PatrollingPoints();
    if (!isStationary && !points.empty() &&
        glm::distance(Position(), points[size_t(pointId) % points.size()]) < ArrivalDistance) {
        if (points.size() == 1) {
            isStationary = true;
            Target->StopMoving();
        } else {
            // The index moves on at arrival, before the pause, so the distance check now looks at
            // the next point and does not restart the delay on each update while the enemy waits.
            // With three points, 2 wraps to 0.
            pointId = (pointId + 1) % int(points.size());
            KillCase(idleCase);
            idleCase =
                Corvane::Tween::DelayedCall(Target, Target->Stats().patrollingIdleDuration, [this] { GoToPoint(); });
        }
    }
    if (engine::Animator* animator = Target->Animator()) {
        const engine::NavMeshAgent* agent = Target->NavMeshAgent();
        const float speed = agent ? agent->speed() : 0.0f;
        animator->SetFloat(kMovementSpeedHash, Target->MovementRatio(speed) * Target->Stats().patrollingMutliplier);
    }
}

void PatrollingState::OnEnd() {
    Target->StopMoving();
    KillCase(idleCase);
}
