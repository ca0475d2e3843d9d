/*
 * Makes a trail bullet grow from small to full size each time it is initialised.
 */
#include "raid/weapons/ShotgunBulletBehavior.hpp"

void ShotgunBulletBehavior::Init(float damageValue, float speedValue, BaseEnemyBehavior* target, float autoDisableTime,
                                 bool disableOnHit) {
    TrailBulletBehavior::Init(damageValue, speedValue, target, autoDisableTime, disableOnHit);
    ScaleIn();
}
