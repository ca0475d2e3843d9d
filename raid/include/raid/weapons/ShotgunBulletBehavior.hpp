#pragma once
// The template shotgun's pellet: it grows from a tenth of its size as it leaves the muzzle.
#include "raid/weapons/TrailBulletBehavior.hpp"

class ShotgunBulletBehavior : public TrailBulletBehavior {
public:
    ShotgunBulletBehavior() : TrailBulletBehavior("Shotgun Hit", "Shotgun Wall Hit") {}
    void Init(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
              bool autoDisableOnHit) override;

    engine::Ref<engine::Transform> graphicsTransform;  // editor; not used
};
