#pragma once
// Bézier curves over three-component vectors; t is clamped to 0..1.
#include "engine/core/Math.hpp"

namespace Corvane {

class Bezier {
public:
    static engine::Vector3 EvaluateQuadratic(const engine::Vector3& p0, const engine::Vector3& p1,
                                             const engine::Vector3& p2, float t);
    static engine::Vector3 EvaluateCubic(const engine::Vector3& p0, const engine::Vector3& p1,
                                         const engine::Vector3& p2, const engine::Vector3& p3, float t);
};

}  // namespace Corvane
