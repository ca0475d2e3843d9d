#pragma once
// The shotgunner: one shot is a volley of pellets at the target, the first straight and the others
// turned left or right by a random part of the spread.
#include <string>

#include "framework/core/DuoTypes.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

class ShotgunerEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float ExtraDistance = 10.0f;  // pellets fly the attack distance and this far on

    void Awake() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    // The directions of one volley of `count` pellets fired along `aim`.
    std::vector<engine::Vector3> VolleyDirections(engine::Vector3 aim, int count) const;

    // Editor fields.
    engine::AudioClipPtr bulletClip;
    engine::Ref<engine::Transform> shootPoint;
    engine::Ref<engine::ParticleSystem> shootParticle;
    engine::Ref<engine::ParticleSystem> reloadParticle;
    std::string bulletPrefab;
    float bulletSpeed = 18.0f;
    float spreadAngle = 30.0f;  // degrees
    Corvane::DuoInt bulletsCount{3, 5};
};
