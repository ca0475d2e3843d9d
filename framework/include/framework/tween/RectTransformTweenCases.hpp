#pragma once
// Builders on UI rectangles: anchored position, size, a curved vertical offset and a shake.
#include "engine/core/AnimationCurve.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class RectTransformTweenCases {
public:
    using RectTransform = engine::ui::RectTransform;
    static constexpr UpdateMethod kEveryFrame = UpdateMethod::EveryFrame;

    // A 3D value also tweens the local z.
    static TweenCasePtr DOAnchoredPosition(RectTransform* tweenObject, engine::Vector2 resultValue, float time,
                                           float delay = 0.0f, bool unscaledTime = false,
                                           UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOAnchoredPosition(RectTransform* tweenObject, engine::Vector3 resultValue, float time,
                                           float delay = 0.0f, bool unscaledTime = false,
                                           UpdateMethod tweenType = kEveryFrame);
    // The same on a graphic's rectangle.
    static TweenCasePtr DOAnchoredPosition(engine::ui::Graphic* tweenObject, engine::Vector2 resultValue, float time,
                                           float delay = 0.0f, bool unscaledTime = false,
                                           UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOAnchoredPosition(engine::ui::Graphic* tweenObject, engine::Vector3 resultValue, float time,
                                           float delay = 0.0f, bool unscaledTime = false,
                                           UpdateMethod tweenType = kEveryFrame);
    // x eases toward the result; y toward the result's y times `verticalOffset` at the raw progress, so
    // the path can arc; it ends on the result.
    static TweenCasePtr DOAnchoredPositionWithVerticalOffset(RectTransform* tweenObject, engine::Vector2 resultValue,
                                                             engine::AnimationCurve verticalOffset, float time,
                                                             float delay = 0.0f, bool unscaledTime = false,
                                                             UpdateMethod updateMethod = kEveryFrame);
    // Size delta toward a size, or toward the current size times `scale`.
    static TweenCasePtr DOSize(RectTransform* tweenObject, engine::Vector2 resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOSizeScale(RectTransform* tweenObject, float scale, float time, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // The anchored position jumps around its start within `magnitude` x eased progress, a new point
    // every step; it ends back on the start.
    static TweenCasePtr DOAnchoredPositionShake(RectTransform* tweenObject, float magnitude, float time,
                                                float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod tweenType = kEveryFrame);
};

}  // namespace Corvane
