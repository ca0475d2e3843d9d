#pragma once
// Builders of the cases that move, turn and scale transforms. Each creates its case on the transform,
// sets delay, duration, time mode and update method, starts it and returns it; chain SetEasing,
// OnComplete and the like on the result. A null transform logs an error and returns a case that never runs.
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class TransformTweenCases {
public:
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    static constexpr UpdateMethod kEveryFrame = UpdateMethod::EveryFrame;

    // Which local axis of the object turns toward the target in DOLookAt2D.
    enum class LookAtType { Up, Right, Forward };

    // Local scale; a float result scales all three axes.
    static TweenCasePtr DOScale(Transform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOScale(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // One local scale axis; the other two keep whatever they are at each step.
    static TweenCasePtr DOScaleX(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOScaleY(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOScaleZ(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);

    // World position; toward a target transform it follows the target's live position.
    static TweenCasePtr DOMove(Transform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOMove(Transform* tweenObject, Transform* target, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOMoveX(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOMoveY(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOMoveZ(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // World x and z; y keeps its current value each step.
    static TweenCasePtr DOMoveXZ(Transform* tweenObject, float resultValueX, float resultValueZ, float time,
                                 float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);

    static TweenCasePtr DOLocalMove(Transform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOLocalMoveX(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                     bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOLocalMoveY(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                     bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOLocalMoveZ(Transform* tweenObject, float resultValue, float time, float delay = 0.0f,
                                     bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);

    // World rotation: a quaternion is interpolated unclamped along the shorter way, Euler angles
    // component-wise (so 0 -> 720 turns twice).
    static TweenCasePtr DORotate(Transform* tweenObject, Quaternion resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DORotate(Transform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOLocalRotate(Transform* tweenObject, Quaternion resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOLocalRotate(Transform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // Turns by `rotationVector` Euler degrees per second of frame time, for `time` seconds.
    static TweenCasePtr DORotateConstant(Transform* tweenObject, Vector3 rotationVector, float time,
                                         float delay = 0.0f, bool unscaledTime = false,
                                         UpdateMethod tweenType = kEveryFrame);
    // Turns from the start rotation toward looking at a world point.
    static TweenCasePtr DOLookAt(Transform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // Turns about z so that the chosen axis points at a world point in the x-y plane, the shorter way.
    static TweenCasePtr DOLookAt2D(Transform* tweenObject, Vector3 resultValue, LookAtType type, float time,
                                   float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod tweenType = kEveryFrame);

    // Scale to `firstScale` over `firstScaleTime`, then to `secondScale` over `secondScaleTime`, each
    // part with its own easing (the case's own easing is not used).
    static TweenCasePtr DOPushScale(Transform* tweenObject, Vector3 firstScale, Vector3 secondScale,
                                    float firstScaleTime, float secondScaleTime,
                                    Ease::Type firstScaleEasing = Ease::Type::Linear,
                                    Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOPushScale(Transform* tweenObject, float firstScale, float secondScale,
                                    float firstScaleTime, float secondScaleTime,
                                    Ease::Type firstScaleEasing = Ease::Type::Linear,
                                    Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // Uniform scale min -> max over the first half of `time`, back to min over the second; every frame.
    static TweenCasePtr DOPingPongScale(Transform* tweenObject, float minValue, float maxValue, float time,
                                        Ease::Type positiveScaleEasing = Ease::Type::Linear,
                                        Ease::Type negativeScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                        bool unscaledTime = false);

    // World position along a quadratic curve whose control point is half way plus the offsets (up: world
    // up; right and forward: relative to the direction of travel).
    static TweenCasePtr DOBezierMove(Transform* tweenObject, Vector3 resultValue, float upOffset, float rightOffset,
                                     float forwardOffset, float time, float delay = 0.0f, bool unscaledTime = false,
                                     UpdateMethod tweenType = kEveryFrame);
    // Quadratic with the given control point; cubic with two.
    static TweenCasePtr DOBezierMove(Transform* tweenObject, Vector3 resultValue, Vector3 controlPoint, float time,
                                     float delay = 0.0f, bool unscaledTime = false,
                                     UpdateMethod tweenType = kEveryFrame);
    static TweenCasePtr DOBezierMove(Transform* tweenObject, Vector3 resultValue, Vector3 firstControlPoint,
                                     Vector3 secondControlPoint, float time, float delay = 0.0f,
                                     bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // Like the offsets form, with the control point fixed at the start and the end on the target's
    // current position.
    static TweenCasePtr DOBezierFollow(Transform* tweenObject, Transform* resultValue, float upOffset,
                                       float rightOffset, float forwardOffset, float time, float delay = 0.0f,
                                       bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // Moves toward the target at `speed` until within `minimumDistance`, then lands on it.
    static TweenCasePtr DoFollow(Transform* tweenObject, Transform* target, float speed, float minimumDistance,
                                 float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
    // Local position jitters around its start by up to `magnitude` x eased progress; restored at the end.
    static TweenCasePtr DOShake(Transform* tweenObject, float magnitude, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kEveryFrame);
};

}  // namespace Corvane
