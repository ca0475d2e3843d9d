#pragma once
// Runs to a random point of the mesh away from the target, and on to another once it is near that
// point or the target comes close to it. A search that finds nothing waits before it tries again.
#include <optional>

#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/states/StateBehavior.hpp"

class FleeingState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr int MaxAttempts = 1001;
    static constexpr float ArrivalDistance = 5.0f;
    static constexpr float RetryDelay = 1.0f;  // scaled seconds after a search that found nothing

    using StateBehavior::StateBehavior;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    engine::Vector3 FleePoint() const { return fleePoint; }
    // Searches made since the state was created.
    int Searches() const { return searches; }
    // The candidate found, or nothing after MaxAttempts.
    std::optional<engine::Vector3> FindFleePoint() const;

private:
    void PickAndMove();

    engine::Vector3 fleePoint{0.0f};
    float nextSearchTime = 0.0f;
    bool searchFailed = false;
    int searches = 0;
};
