/*
 * Expires old points, then adds one at the object's position if it has moved far enough.
 */
#include "engine/fx/TrailRenderer.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Runs even when not emitting, so an existing trail still fades.
    std::erase_if(points_, [&](const TrailPoint& p) { return now - p.born >= time; });
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
        points_.push_back(TrailPoint{here, now});
}

}  // namespace engine
