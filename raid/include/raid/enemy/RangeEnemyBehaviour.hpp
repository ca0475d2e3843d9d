#pragma once
// The pistol enemy, model of the shooters: the animator's "Shoot" plays the shot, whose Hit event fires
// one bullet along the enemy's facing and whose HitFinish ends the attack (with `canReload`, the reload's
// end does).
#include <string>

#include "raid/enemy/BaseEnemyBehavior.hpp"

class RangeEnemyBehaviour : public BaseEnemyBehavior {
public:
    static constexpr float BulletDistance = 200.0f;

    void Awake() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    bool CanReload() const { return canReload; }

    // Editor fields.
    engine::AudioClipPtr bulletClip;
    std::string bulletPrefab;
    float bulletSpeed = 20.0f;
    engine::Ref<engine::Transform> shootPointTransform;
    engine::Ref<engine::ParticleSystem> gunFireParticle;
    bool canReload = false;
};

// Bullet speeds at or below 0 are refused when the enemy is created; `owner` names it in the log.
float ValidBulletSpeed(float speed, const std::string& owner);
