/*
 * Declares stateless builders that each take a camera, one float target and timing, and return the
 * tween case.
 */
#pragma once
// Builders on cameras: orthographic size and field of view.
#include "engine/render/Camera.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class CameraTweenCases {
public:
    // Left at their defaults, the last three arguments mean no delay, scaled time and a step every
    // frame.
    static TweenCasePtr DOSize(engine::Camera* tweenObject, float resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DOFieldOfView(engine::Camera* tweenObject, float resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
