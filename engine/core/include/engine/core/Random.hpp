#pragma once
// Seedable random numbers. Int ranges exclude the maximum, float ranges include it.
#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
    static uint32_t NextUInt();
};

}  // namespace engine
