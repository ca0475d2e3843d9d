#pragma once
// Bézier curves over three-component vectors; t is clamped to 0..1.
#include <span>

#include "engine/core/Math.hpp"

namespace Corvane {

class Bezier {
public:
    static engine::Vector3 EvaluateQuadratic(const engine::Vector3& p0, const engine::Vector3& p1,
                                             const engine::Vector3& p2, float t);
    static engine::Vector3 EvaluateCubic(const engine::Vector3& p0, const engine::Vector3& p1,
                                         const engine::Vector3& p2, const engine::Vector3& p3, float t);
    // A cheap estimate of a cubic curve's length: the mean of its control polygon's length and its chord.
    static float AproximateLength(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  const engine::Vector3& p3);
    // The same over the first four points; fewer than four give 0 (logged).
    static float AproximateLength(std::span<const engine::Vector3> points);
};

}  // namespace Corvane
