#pragma once
// The boss sniper's bullet: it follows a precomputed broken line, flashing at each corner, and is gone
// after the last one. It hurts the player once and flies through obstacles.
#include <vector>

#include "raid/enemy/EnemyBulletBehavior.hpp"

class BossSniperBulletBehavior : public EnemyBulletBehavior {
public:
    void InitBullet(float damage, float speed, float selfDestroyDistance,
                    const std::vector<engine::Vector3>& hitPoints);

    int NextHitPointId() const { return nextHitPointId; }
    const std::vector<engine::Vector3>& HitPoints() const { return hitPoints; }

    int collisionLayer = 0;  // editor, not used

protected:
    void Move(float step) override;
    bool OnHit(engine::Collider* other) override;

private:
    std::vector<engine::Vector3> hitPoints;
    int nextHitPointId = 0;
};
