#pragma once
// An axis-aligned box in world space: what a collider or a renderer covers.
#include "engine/core/Math.hpp"

namespace engine {

struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return (max - min) * 0.5f; }  // half the size
};

}  // namespace engine
