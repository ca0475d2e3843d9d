#pragma once
// The tesla gun's chain: a bolt that flies at the nearest living enemy of the room, then the next, up to
// its hit goal, each hit after the first dealing 30 % of the first.
#include <vector>

#include "raid/weapons/TrailBulletBehavior.hpp"

class TeslaBulletBehavior : public TrailBulletBehavior {
public:
    static constexpr float kChainDamage = 0.3f;

    TeslaBulletBehavior() : TrailBulletBehavior("Tesla Hit", "Tesla Wall Hit") {}
    void Init(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
              bool autoDisableOnHit) override;
    void OnEnemyHitted(BaseEnemyBehavior* enemy) override;
    void OnObstacleHitted() override;
    void SetTargetsHitGoal(int goal) { targetsHitGoal = goal; }

    int HitsPerformed() const { return hitsPerformed; }
    // The living enemies still to visit, nearest first.
    std::vector<BaseEnemyBehavior*> Targets() const;

protected:
    void Step() override;

private:
    void DropDeadTargets();
    void DisableBullet();

    std::vector<engine::Ref<BaseEnemyBehavior>> targets;
    int targetsHitGoal = 1;
    int hitsPerformed = 0;
};
