/*
 * Tests a gamepad for rest from its held buttons and current axis values.
 */
#include "engine/input/Gamepad.hpp"

#include <cmath>

namespace engine {

// Sticks and triggers share one limit, and the test is strict: an axis at exactly 0.1 still counts
// as rest.
bool Gamepad::IsAtRest() const {
    for (bool h : held_)
        if (h) return false;
    for (float a : axes_)
        if (std::fabs(a) > kNoiseThreshold) return false;
    return true;
}

}  // namespace engine
