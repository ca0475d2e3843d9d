#pragma once
#include <cmath>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Math.hpp"

namespace Corvane::bounce_detail {

// The three scale curves at `p`, each raised to `depth`.
inline engine::Vector3 ScaleAt(const engine::AnimationCurve& x, const engine::AnimationCurve& y,
                               const engine::AnimationCurve& z, float p, float depth = 1.0f) {
    if (depth == 1.0f) return {x.Evaluate(p), y.Evaluate(p), z.Evaluate(p)};
    return {std::pow(x.Evaluate(p), depth), std::pow(y.Evaluate(p), depth), std::pow(z.Evaluate(p), depth)};
}

}  // namespace Corvane::bounce_detail
