#pragma once
// A trail behind a moving object: it drops a point each time the object has moved far enough and lets
// each point fade after `time` seconds (scaled time). The renderer draws the points as a strip.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

struct TrailPoint {
    Vector3 position{0.0f};
    float born = 0;  // Time::time() when it was dropped
};

class TrailRenderer : public Component {
public:
    void LateUpdate() override;

    float time = 0.5f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // metres between points
    bool emitting = true;
    float startWidth = 0.1f, endWidth = 0.0f;
    Color startColor = Color::white(), endColor = Color(1, 1, 1, 0);

    // Drops every point, so a pooled object that jumps to a new place leaves no streak.
    void Clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }
    // Oldest first.
    const std::vector<TrailPoint>& points() const { return points_; }

private:
    std::vector<TrailPoint> points_;
};

}  // namespace engine
