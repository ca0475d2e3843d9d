#pragma once
// A capsule's centre, radius and height, as the ragdoll editor tools keep them.
#include "engine/core/Math.hpp"

namespace engine {
class CapsuleCollider;
}

struct CapsuleSize {
    engine::Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;

    void Apply(engine::CapsuleCollider* capsule) const;
    void DrawGizmo() const {}  // editor only
};
