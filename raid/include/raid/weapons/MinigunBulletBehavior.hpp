/*
 * Passes its enemy-hit and wall-hit particle names to TrailBulletBehavior, inheriting everything
 * else.
 */
#pragma once
// The minigun's bullet.
#include "raid/weapons/TrailBulletBehavior.hpp"

class MinigunBulletBehavior : public TrailBulletBehavior {
public:
    MinigunBulletBehavior() : TrailBulletBehavior("Minigun Hit", "Minigun Wall Hit") {}
};
