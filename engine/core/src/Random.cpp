/*
 * Draws random numbers, points and rotations from one shared Mersenne Twister. InitState restarts
 * its sequence, and each draw moves it on for the other callers too.
 */
#include "engine/core/Random.hpp"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(0);
    return gen;
}
// The shift keeps 24 bits, as many as a float holds exactly.
float Unit() { return float(Gen()() >> 8) * (1.0f / 16777215.0f); }  // 0..1 inclusive
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }
uint32_t Random::NextUInt() { return Gen()(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns its lower bound without using up a number.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Computed in 64 bits, because the distance between two ints can overflow an int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(uint64_t(Gen()()) % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Unit();
}

float Random::value() { return Unit(); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v(Unit() * 2 - 1, Unit() * 2 - 1, Unit() * 2 - 1);
        // Redrawing points outside the sphere keeps the rest evenly spread; scaling them in would
        // crowd certain directions.
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        float len = glm::length(v);
        // Very short vectors are redrawn, since dividing by a length near zero is unreliable.
        if (len > 1e-4f) return v / len;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v(Unit() * 2 - 1, Unit() * 2 - 1);
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Quaternion Random::rotation() {
    return math::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
