/*
 * Tweens a camera's orthographic size or field of view. Each value has a small property struct
 * with Get and Set, which PropertyTweenCase turns into a case type, and each public method starts
 * its own case type with v as the end value.
 */
#include "framework/tween/CameraTweenCases.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

struct OrthographicSizeProperty {
    using Target = engine::Camera;
    using Value = float;
    static Value Get(const Target& c) { return c.orthographicSize; }
    static void Set(Target& c, const Value& v) { c.orthographicSize = v; }
};
struct FieldOfViewProperty {
    using Target = engine::Camera;
    using Value = float;
    static Value Get(const Target& c) { return c.fieldOfView; }
    static void Set(Target& c, const Value& v) { c.fieldOfView = v; }
};

using CameraSize = PropertyTweenCase<OrthographicSizeProperty>;
using CameraFOV = PropertyTweenCase<FieldOfViewProperty>;

}  // namespace

// Only orthographicSize is written; the camera's projection mode is left as it is.
TweenCasePtr CameraTweenCases::DOSize(engine::Camera* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return tween_detail::Start<CameraSize>("DOSize", o, time, delay, u, m, v);
}
TweenCasePtr CameraTweenCases::DOFieldOfView(engine::Camera* o, float v, float time, float delay, bool u,
                                             UpdateMethod m) {
    return tween_detail::Start<CameraFOV>("DOFieldOfView", o, time, delay, u, m, v);
}

}  // namespace Corvane
