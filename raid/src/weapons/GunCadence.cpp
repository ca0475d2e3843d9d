/*
 * Times shots by the level clock and turns a time window into a fill that drains from 1 to 0.
 */
#include "raid/weapons/GunCadence.hpp"

#include "engine/core/Math.hpp"
#include "engine/core/Time.hpp"

float GunCadence::Now() { return engine::Time::timeSinceLevelLoad(); }

void GunCadence::MarkShot() {
    const float now = Now();
    nextShootTime = now + attackDelay;
    lastShootTime = now;
}

float GunCadence::Fill(float now, float from, float to) {
    // An empty window would divide by zero. From 2 to 4, a time of 3 gives 0.5.
    if (to <= from) return 0.0f;
    return engine::math::Clamp01(1.0f - (now - from) / (to - from));
}
