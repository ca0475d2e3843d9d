#include "framework/core/Bezier.hpp"

namespace Corvane {

engine::Vector3 Bezier::EvaluateQuadratic(const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, float t) {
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
