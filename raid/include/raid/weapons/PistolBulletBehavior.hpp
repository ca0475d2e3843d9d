#pragma once
// The raid gun's bullet: a bright dot with a trail; a spark where it hits an enemy or a wall.
#include "raid/weapons/TrailBulletBehavior.hpp"

class PistolBulletBehavior : public TrailBulletBehavior {
public:
    static constexpr const char* PARTICLE_HIT_HASH = "Pistol Hit";
    static constexpr const char* PARTICLE_WAll_HIT_HASH = "Pistol Wall Hit";

    PistolBulletBehavior() : TrailBulletBehavior(PARTICLE_HIT_HASH, PARTICLE_WAll_HIT_HASH) {}
};
