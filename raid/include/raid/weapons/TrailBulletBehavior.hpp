#pragma once
// A bullet drawn as a dot with trails: one particle where it hits an enemy, another where it hits a wall,
// and its trails cleared whenever it starts or stops so a pooled bullet leaves no streak.
#include <cstdint>
#include <vector>

#include "engine/fx/TrailRenderer.hpp"
#include "raid/weapons/PlayerBulletBehavior.hpp"

class TrailBulletBehavior : public PlayerBulletBehavior {
public:
    void Init(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
              bool autoDisableOnHit) override;
    void OnEnemyHitted(BaseEnemyBehavior* enemy) override;
    void OnObstacleHitted() override;

    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderer;  // editor

protected:
    TrailBulletBehavior(const char* hitParticle, const char* wallHitParticle);
    void ClearTrails();
    // Scale 0.1, growing to 1 over 0.25 s as it leaves the muzzle.
    void ScaleIn();

private:
    int32_t hitParticleHash;
    int32_t wallHitParticleHash;
};
