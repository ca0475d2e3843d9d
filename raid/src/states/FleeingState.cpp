/*
 * Sends the enemy to a random navigable point farther from the target than its attack distance. On
 * arrival, or when the target comes within flee distance of that point, it picks another. The
 * state never reports a finish, so its exit is up to the machine's transitions.
 */
#include "raid/states/FleeingState.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/nav/NavMesh.hpp"

namespace {
const int kMovementSpeedHash = engine::Animator::Hash("Movement Speed");
}

std::optional<engine::Vector3> FleeingState::FindFleePoint() const {
    const engine::Vector3 origin = Position();
    const engine::Vector3 target = Target->TargetPosition();
    const float attackDistance = Target->Stats().attackDistance;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        const engine::Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        const engine::Vector3 candidate = origin + direction * float(engine::Random::Range(10, 100));
        // A candidate needs navmesh close by, and then must lie strictly beyond attackDistance:
        // with 15, a point exactly 15 away is refused.
        if (!engine::NavMesh::SamplePosition(candidate, 0.5f, engine::NavMesh::AllAreas)) continue;
        if (glm::distance(candidate, target) > attackDistance) return candidate;
    }
    return std::nullopt;
}

void FleeingState::PickAndMove() {
    ++searches;
    const std::optional<engine::Vector3> found = FindFleePoint();
    searchFailed = !found;
    // After a failed search the goal is the enemy's own position, so it holds its ground.
    fleePoint = found.value_or(Position());
    if (searchFailed) nextSearchTime = engine::Time::time() + RetryDelay;
    Target->MoveToPoint(fleePoint);
}

void FleeingState::OnStart() {
    Target->SetAgentSpeed(Target->Stats().moveSpeed);
    PickAndMove();
}

void FleeingState::OnUpdate() {
    // That fallback goal counts as already reached, so without this wait a failed search would run
    // again on every update.
    const bool due = !searchFailed || engine::Time::time() >= nextSearchTime;
    if (due && (glm::distance(Position(), fleePoint) < ArrivalDistance ||
                glm::distance(Target->TargetPosition(), fleePoint) < Target->Stats().fleeDistance))
        PickAndMove();
    if (engine::Animator* animator = Target->Animator())
        animator->SetFloat(kMovementSpeedHash, Target->MovementRatio(Target->Stats().moveSpeed));
}

void FleeingState::OnEnd() { Target->StopMoving(); }
