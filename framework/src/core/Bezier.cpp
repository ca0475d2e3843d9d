/*
 * Evaluates quadratic and cubic Bezier curves by repeated linear interpolation and estimates a
 * cubic's length without sampling it. The cubic form blends two quadratic results with the same t.
 */
#include "framework/core/Bezier.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace Corvane {

engine::Vector3 Bezier::EvaluateQuadratic(const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, float t) {
    // A t outside 0 to 1 gives the nearer end point.
    t = engine::math::Clamp01(t);
    engine::Vector3 a = engine::math::Lerp(p0, p1, t);
    engine::Vector3 b = engine::math::Lerp(p1, p2, t);
    return engine::math::Lerp(a, b, t);
}

engine::Vector3 Bezier::EvaluateCubic(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                      const engine::Vector3& p3, float t) {
    return engine::math::Lerp(EvaluateQuadratic(p0, p1, p2, t), EvaluateQuadratic(p1, p2, p3, t),
                              engine::math::Clamp01(t));
}

}  // namespace Corvane

namespace Corvane {

// A curve is at least as long as its chord and at most as long as its control polygon, so their
// average is the estimate. Points (0,0), (0,1), (1,1), (1,0) give polygon 3, chord 1 and result 2.
float Bezier::AproximateLength(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                               const engine::Vector3& p3) {
    float polygon = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
    float chord = glm::length(p3 - p0);
    return (polygon + chord) * 0.5f;
}

// Uses the first four points and ignores the rest.
float Bezier::AproximateLength(std::span<const engine::Vector3> points) {
    if (points.size() < 4) {
        engine::Log::Error("[Bezier]: a cubic curve needs four points, got " + std::to_string(points.size()));
        return 0.0f;
    }
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace Corvane
