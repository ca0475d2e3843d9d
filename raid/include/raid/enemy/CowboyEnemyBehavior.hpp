#pragma once
// Two revolvers: the shot animation's LeftHit and RightHit events each fire one bullet at the target
// from that hand's shoot point.
#include <string>

#include "raid/enemy/BaseEnemyBehavior.hpp"

class CowboyEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float BulletDistance = 200.0f;

    void Awake() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    // Editor fields.
    std::string bulletPrefab;
    float bulletSpeed = 20.0f;
    engine::AudioClipPtr bulletClip;
    engine::Ref<engine::Transform> leftShootPoint;
    engine::Ref<engine::ParticleSystem> leftGunFireParticle;
    engine::Ref<engine::Transform> rightShootPoint;
    engine::Ref<engine::ParticleSystem> rightGunFireParticle;

private:
    void Shoot(engine::Transform* point, engine::ParticleSystem* particle);
};
