/*
 * Animates transforms: scale, position, rotation, look-at, Bezier paths, following and shaking.
 * Builders hand Start a name, the object, the timing and the arguments for the case's constructor.
 * Plain value tweens are PropertyTweenCase types over small Get/Set structs; the classes with
 * their own steps override Invoke for a step and DefaultComplete for what finishing does. Where
 * such a class needs a start pose, its constructor reads it, so building the case already touches
 * the transform. The transforms are held through references that can turn null, so a step checks
 * them before it writes.
 */
#include "framework/tween/TransformTweenCases.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "framework/core/Bezier.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using tween_detail::Start;

// ---------------------------------------------------------------- properties

struct LocalScale {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.localScale(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalScale(v); }
};
struct Position {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, const Value& v) { t.SetPosition(v); }
};
struct LocalPosition {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalPosition(v); }
};

// One axis of a vector property; the other axes are read again at every step.
template <class Whole, int Axis>
struct AxisOf {
    using Target = Transform;
    using Value = float;
    static Value Get(const Transform& t) { return Whole::Get(t)[Axis]; }
    // Reading the whole vector just before the write lets cases on different axes run together:
    // when Y has meanwhile reached 5, writing X = 2 stores (2, 5, z) and does not undo Y.
    static void Set(Transform& t, const Value& v) {
        Vector3 whole = Whole::Get(t);
        whole[Axis] = v;
        Whole::Set(t, whole);
    }
};

// The y of the Vector2 carries world z: (3, 7) sets x to 3 and z to 7. Height is taken from the
// transform at each write, so a DOMoveY can run at the same time.
struct PositionXZ {
    using Target = Transform;
    using Value = Vector2;
    static Value Get(const Transform& t) { return {t.position().x, t.position().z}; }
    static void Set(Transform& t, const Value& v) { t.SetPosition({v.x, t.position().y, v.y}); }
};

// Blends two rotations component by component, then scales the result back to unit length. The
// factor is not clamped, so an easing that overshoots 1 carries the rotation past b.
Quaternion LerpQuaternionUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // A quaternion and its negative are the same rotation. A negative dot means the blend would go
    // the long way round, or through zero when b is exactly -a, so the end is flipped: a dot of
    // -0.9 becomes 0.9.
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    // The constructor takes w first, then x, y and z.
    Quaternion q(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
    float len = glm::length(q);
    // Dividing by a length near zero would give huge or undefined components, so identity is
    // returned instead.
    return len > 1e-6f ? q / len : engine::math::Identity();
}

// Supplies its own Lerp because four numbers blended without rescaling are no longer a unit
// rotation. It takes the shorter arc, so it cannot make a whole turn; EulerAngles can.
struct Rotation {
    using Target = Transform;
    using Value = Quaternion;
    static Value Get(const Transform& t) { return t.rotation(); }
    static void Set(Transform& t, const Value& v) { t.SetRotation(v); }
    static Value Lerp(const Value& a, const Value& b, float k) { return LerpQuaternionUnclamped(a, b, k); }
};
struct LocalRotation {
    using Target = Transform;
    using Value = Quaternion;
    static Value Get(const Transform& t) { return t.localRotation(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalRotation(v); }
    static Value Lerp(const Value& a, const Value& b, float k) { return LerpQuaternionUnclamped(a, b, k); }
};
// The angles are blended as plain numbers, so the path follows the numbers: around one axis, 0 to
// 720 makes two turns, and 350 to 10 runs back through 340 degrees where the quaternion form would
// turn by 20.
struct EulerAngles {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.eulerAngles(); }
    static void Set(Transform& t, const Value& v) { t.SetEulerAngles(v); }
};
struct LocalEulerAngles {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.localEulerAngles(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalEulerAngles(v); }
};

// The case kinds of this family, by the names the game's data and logs know them.
using Scale = PropertyTweenCase<LocalScale>;
using ScaleX = PropertyTweenCase<AxisOf<LocalScale, 0>>;
using ScaleY = PropertyTweenCase<AxisOf<LocalScale, 1>>;
using ScaleZ = PropertyTweenCase<AxisOf<LocalScale, 2>>;
using PositionCase = PropertyTweenCase<Position>;
using PositionX = PropertyTweenCase<AxisOf<Position, 0>>;
using PositionY = PropertyTweenCase<AxisOf<Position, 1>>;
using PositionZ = PropertyTweenCase<AxisOf<Position, 2>>;
using PositionXZCase = PropertyTweenCase<PositionXZ>;
using LocalMove = PropertyTweenCase<LocalPosition>;
using LocalPositionX = PropertyTweenCase<AxisOf<LocalPosition, 0>>;
using LocalPositionY = PropertyTweenCase<AxisOf<LocalPosition, 1>>;
using LocalPositionZ = PropertyTweenCase<AxisOf<LocalPosition, 2>>;
using RotateQuaternion = PropertyTweenCase<Rotation>;
using RotateAngle = PropertyTweenCase<EulerAngles>;
using LocalRotate = PropertyTweenCase<LocalRotation>;
using LocalRotateAngle = PropertyTweenCase<LocalEulerAngles>;

// ---------------------------------------------------------------- kinds with their own steps

// A case on a transform that also depends on a second transform: valid while both live.
template <class TValue>
class TargetedCase : public TweenCaseFunction<Transform, TValue> {
public:
    TargetedCase(Transform* object, Transform* target, TValue result)
        : TweenCaseFunction<Transform, TValue>(object, std::move(result)), target_(target) {}
    // Turns false as soon as either transform is gone. The derived cases call it before they use
    // both transforms without further null checks.
    bool Validate() override { return this->tweenObject.get() && target_.get(); }

protected:
    engine::Ref<Transform> target_;
};

// Moves from a fixed start to wherever the target is at that moment. The target's position is read
// at each step, so a target that moves bends the path, and finishing still lands on it. The zero
// handed to the base as the result takes no part in the movement.
class PositionTransform final : public TargetedCase<Vector3> {
public:
    PositionTransform(Transform* object, Transform* target) : TargetedCase(object, target, Vector3(0.0f)) {
        startValue = object->position();
    }
    void Invoke(float) override {
        if (!Validate()) return;
        tweenObject->SetPosition(tween_detail::LerpUnclamped(startValue, target_->position(), Interpolate(State())));
    }
    void DefaultComplete() override {
        if (Validate()) tweenObject->SetPosition(target_->position());
    }
};

// resultValue is a rate per second, not an end pose: 90 over a frame of 0.02 seconds turns by 1.8.
// No start value is needed, and finishing leaves the transform as the last step left it.
class RotateConstant final : public TweenCaseFunction<Transform, Vector3> {
public:
    using TweenCaseFunction::TweenCaseFunction;
    void Invoke(float) override {
        if (Transform* t = tweenObject.get()) t->Rotate(resultValue * engine::Time::deltaTime());
    }
    void DefaultComplete() override {}
};

// The start rotation is fixed at construction, while the goal is worked out from the transform's
// current position. The object therefore ends up facing the point even if another case moves it
// meanwhile.
class LookAt final : public TweenCaseFunction<Transform, Vector3> {
public:
    LookAt(Transform* object, Vector3 point) : TweenCaseFunction(object, point), startRotation_(object->rotation()) {}
    void Invoke(float) override {
        if (Transform* t = tweenObject.get()) t->SetRotation(glm::slerp(startRotation_, Look(*t), Interpolate(State())));
    }
    void DefaultComplete() override {
        if (Transform* t = tweenObject.get()) t->SetRotation(Look(*t));
    }

private:
    Quaternion Look(const Transform& t) const { return engine::math::LookRotation(resultValue - t.position()); }
    Quaternion startRotation_;
};

// Changes only the z angle. The start angle is fixed at construction and the turn is worked out
// again at each step, so the object may move while it is turning.
class LookAt2D final : public TweenCaseFunction<Transform, Vector3> {
public:
    LookAt2D(Transform* object, Vector3 point, TransformTweenCases::LookAtType type)
        : TweenCaseFunction(object, point), type_(type), startAngle_(object->eulerAngles().z) {}
    void Invoke(float) override {
        if (Transform* t = tweenObject.get()) SetZ(*t, startAngle_ + Turn(*t) * Interpolate(State()));
    }
    void DefaultComplete() override {
        if (Transform* t = tweenObject.get()) SetZ(*t, startAngle_ + Turn(*t));
    }

private:
    // The shorter turn from the start angle to the angle that points the chosen axis at the target.
    float Turn(const Transform& t) const {
        // Only x and y count; a difference in depth does not affect the angle.
        Vector3 d = resultValue - t.position();
        float angle = std::atan2(d.y, d.x) * 57.29578f;
        // The angle so far aims the x axis. The y axis is 90 degrees ahead of it, so aiming y
        // takes 90 less: a point straight above gives 90 - 90 = 0, the upright pose.
        if (type_ == TransformTweenCases::LookAtType::Up) angle -= 90.0f;
        // Wrapping the difference avoids a long spin: from 350 to 10 the turn is 20 and not -340,
        // and the case runs up to 370.
        return engine::math::DeltaAngle(startAngle_, angle);
    }
    // The x and y angles are written back as the transform reports them, so just the z angle
    // changes.
    static void SetZ(Transform& t, float z) {
        Vector3 e = t.eulerAngles();
        e.z = z;
        t.SetEulerAngles(e);
    }
    TransformTweenCases::LookAtType type_;
    float startAngle_;
};

// a + (b - a) t that lands exactly on b at t = 1.
Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a * (1.0f - t) + b * t; }

// Runs two eased legs within one case: from the start scale to firstScale_ during firstTime_, then
// on to resultValue in the time that is left. Both legs share firstScale_, which is what joins
// them at the switch.
class PushScale final : public TweenCaseFunction<Transform, Vector3> {
public:
    PushScale(Transform* object, Vector3 firstScale, Vector3 secondScale, float firstTime, Ease::Type firstEasing,
              Ease::Type secondEasing)
        : TweenCaseFunction(object, secondScale),
          firstScale_(firstScale),
          firstTime_(firstTime),
          firstEasing_(firstEasing),
          secondEasing_(secondEasing) {
        // The start of the first leg; object is read here and must not be null.
        startValue = object->localScale();
    }
    void Invoke(float) override {
        Transform* t = tweenObject.get();
        if (!t) return;
        // State() is a share of the whole duration, so it is turned back into seconds to compare
        // with firstTime_. With legs of 0.2 and 0.3 seconds, a state of 0.6 is 0.3 seconds, and
        // the second leg stands at 0.1 / 0.3, about 0.33.
        relativeState_ = State() * Duration();
        if (relativeState_ <= firstTime_) {
            // With a firstTime_ of 0 only the very first moment gets here; k is then 0, which
            // keeps the start scale and avoids a division by zero.
            float k = firstTime_ > 0.0f ? engine::math::Clamp01(relativeState_ / firstTime_) : 0.0f;
            t->SetLocalScale(Mix(startValue, firstScale_, Ease::Interpolate(k, firstEasing_)));
        } else {
            float rest = Duration() - firstTime_;
            // Without a second leg k stays 0, which holds firstScale_ until DefaultComplete writes
            // resultValue.
            float k = rest != 0.0f ? engine::math::Clamp01((relativeState_ - firstTime_) / rest) : 0.0f;
            t->SetLocalScale(Mix(firstScale_, resultValue, Ease::Interpolate(k, secondEasing_)));
        }
    }
    void DefaultComplete() override {
        if (Transform* t = tweenObject.get()) t->SetLocalScale(resultValue);
    }

private:
    Vector3 firstScale_;
    float firstTime_;
    Ease::Type firstEasing_, secondEasing_;
    float relativeState_ = 0.0f;
};

class PingPongScale final : public TweenCaseFunction<Transform, float> {
public:
    PingPongScale(Transform* object, float minValue, float maxValue, float time, Ease::Type positive,
                  Ease::Type negative)
        : TweenCaseFunction(object, maxValue),
          minValue_(minValue),
          halfTime_(time * 0.5f),
          positive_(positive),
          negative_(negative) {}
    void Invoke(float deltaTime) override {
        Transform* t = tweenObject.get();
        if (!t) return;
        // The case adds up the step lengths it is handed instead of using State(). halfTime_ is
        // set once in the constructor, so a duration changed later does not move the turning
        // point.
        totalTime_ += deltaTime;
        float s;
        if (totalTime_ <= halfTime_)
            s = minValue_ + (resultValue - minValue_) * Ease::Interpolate(Ratio(totalTime_), positive_);
        else
            s = resultValue + (minValue_ - resultValue) * Ease::Interpolate(Ratio(totalTime_ - halfTime_), negative_);
        t->SetLocalScale(Vector3(s));
    }
    void DefaultComplete() override {
        if (Transform* t = tweenObject.get()) t->SetLocalScale(Vector3(minValue_));
    }

private:
    // A half time of zero counts as a finished leg, which avoids a division by zero.
    float Ratio(float time) const { return halfTime_ > 0.0f ? time / halfTime_ : 1.0f; }
    float minValue_, halfTime_;
    Ease::Type positive_, negative_;
    float totalTime_ = 0.0f;
};

// The control point of the offsets form: half way, lifted along world up and pushed sideways and
// forward relative to the direction of travel.
Vector3 OffsetControlPoint(const Vector3& start, const Vector3& end, float up, float right, float forward) {
    Vector3 d = end - start;
    // Start and end can coincide, and normalising a zero vector gives no usable direction. n then
    // stays zero: the forward offset has no effect and the sideways one follows the unrotated
    // right axis.
    Vector3 n = glm::length(d) > 1e-5f ? glm::normalize(d) : Vector3(0.0f);
    // Turns the forward axis onto the direction of travel, so that "right" below means right as
    // seen by the moving object.
    Quaternion turn = n == Vector3(0.0f) ? engine::math::Identity()
                                         : engine::math::FromToRotation(engine::math::Forward(), n);
    Vector3 r = turn * engine::math::Right();
    // From (0, 0, 0) to (10, 0, 0) with up 4 and no other offset this gives (5, 4, 0). A quadratic
    // curve is pulled towards that point but does not reach it: its middle lies at height 2.
    return start + 0.5f * d + engine::math::Up() * up + r * right + n * forward;
}

// A quadratic curve uses first_ alone, a cubic one uses both points. The curve begins at the
// position read in the constructor, so object must not be null there.
class BezierMove final : public TweenCaseFunction<Transform, Vector3> {
public:
    BezierMove(Transform* object, Vector3 result, Vector3 first, Vector3 second, bool cubic)
        : TweenCaseFunction(object, result), first_(first), second_(second), cubic_(cubic) {
        startValue = object->position();
    }
    void Invoke(float) override {
        if (Transform* t = tweenObject.get()) t->SetPosition(At(Interpolate(State())));
    }
    // Writes the end point itself, so no rounding from the curve remains.
    void DefaultComplete() override {
        if (Transform* t = tweenObject.get()) t->SetPosition(resultValue);
    }

private:
    Vector3 At(float k) const {
        return cubic_ ? Bezier::EvaluateCubic(startValue, first_, second_, resultValue, k)
                      : Bezier::EvaluateQuadratic(startValue, first_, resultValue, k);
    }
    Vector3 first_, second_;
    bool cubic_;
};

// Only the end of the curve follows the target. The start and the control point are fixed at
// construction, so a target that moves away stretches the arc while its lift stays where it was
// first placed. Both pointers are read in the constructor and must not be null.
class BezierFollow final : public TargetedCase<Vector3> {
public:
    BezierFollow(Transform* object, Transform* target, float up, float right, float forward)
        : TargetedCase(object, target, Vector3(0.0f)) {
        startValue = object->position();
        control_ = OffsetControlPoint(startValue, target->position(), up, right, forward);
    }
    void Invoke(float) override {
        if (!Validate()) return;
        tweenObject->SetPosition(
            Bezier::EvaluateQuadratic(startValue, control_, target_->position(), Interpolate(State())));
    }
    void DefaultComplete() override {
        if (Validate()) tweenObject->SetPosition(target_->position());
    }

private:
    Vector3 control_;
};

// Chases the target at a set speed instead of along an eased path. The distance that is left
// decides when it ends; State() is not used.
class Follow final : public TargetedCase<Vector3> {
public:
    Follow(Transform* object, Transform* target, float speed, float minimumDistance)
        : TargetedCase(object, target, Vector3(0.0f)), speed_(speed), minimumDistance_(minimumDistance) {}
    void Invoke(float deltaTime) override {
        if (!Validate()) return;
        Vector3 goal = target_->position();
        // A step covers at most speed_ times deltaTime: 5 units per second over 0.02 seconds is
        // 0.1. MoveTowards stops at the goal instead of passing it.
        Vector3 p = engine::math::MoveTowards(tweenObject->position(), goal, speed_ * deltaTime);
        tweenObject->SetPosition(p);
        Vector3 d = goal - p;
        // Comparing squares spares a square root. The test uses the new position, so an object
        // that arrives in this step also completes in it.
        if (glm::dot(d, d) <= minimumDistance_ * minimumDistance_) Complete();
    }
    // Finishing puts the object on the target itself, not at minimumDistance_ from it.
    void DefaultComplete() override {
        if (Validate()) tweenObject->SetPosition(target_->position());
    }

private:
    float speed_, minimumDistance_;
};

// Each step picks a new random direction and measures it from origin_, not from the last position,
// so the offsets do not add up and the object cannot drift. The distance is the magnitude times
// the interpolated state: 0.2 at 0.5 gives 0.1.
class Shake final : public TweenCaseFunction<Transform, float> {
public:
    Shake(Transform* object, float magnitude) : TweenCaseFunction(object, magnitude), origin_(object->localPosition()) {}
    void Invoke(float) override {
        if (Transform* t = tweenObject.get())
            t->SetLocalPosition(origin_ + engine::Random::onUnitSphere() * resultValue * Interpolate(State()));
    }
    // Puts back the local position read at construction, overwriting any other movement made to it
    // meanwhile.
    void DefaultComplete() override {
        if (Transform* t = tweenObject.get()) t->SetLocalPosition(origin_);
    }

private:
    Vector3 origin_;
};

// A duration the clock will not reach in practice, for a case that ends by its own test.
constexpr float kEndless = std::numeric_limits<float>::max();

}  // namespace

TweenCasePtr TransformTweenCases::DOScale(Transform* o, Vector3 v, float time, float delay, bool u, UpdateMethod m) {
    return Start<Scale>("DOScale", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOScale(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<Scale>("DOScale", o, time, delay, u, m, Vector3(v));
}
TweenCasePtr TransformTweenCases::DOScaleX(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<ScaleX>("DOScaleX", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOScaleY(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<ScaleY>("DOScaleY", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOScaleZ(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<ScaleZ>("DOScaleZ", o, time, delay, u, m, v);
}

TweenCasePtr TransformTweenCases::DOMove(Transform* o, Vector3 v, float time, float delay, bool u, UpdateMethod m) {
    return Start<PositionCase>("DOMove", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOMove(Transform* o, Transform* target, float time, float delay, bool u,
                                         UpdateMethod m) {
    // Rejected here, so the error names this builder and no case starts without a place to go.
    if (!target) return tween_detail::MissingObject("DOMove");
    return Start<PositionTransform>("DOMove", o, time, delay, u, m, target);
}
TweenCasePtr TransformTweenCases::DOMoveX(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<PositionX>("DOMoveX", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOMoveY(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<PositionY>("DOMoveY", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOMoveZ(Transform* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return Start<PositionZ>("DOMoveZ", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOMoveXZ(Transform* o, float x, float z, float time, float delay, bool u,
                                           UpdateMethod m) {
    // z travels in the vector's y, which is how PositionXZ reads it.
    return Start<PositionXZCase>("DOMoveXZ", o, time, delay, u, m, Vector2(x, z));
}

TweenCasePtr TransformTweenCases::DOLocalMove(Transform* o, Vector3 v, float time, float delay, bool u,
                                              UpdateMethod m) {
    return Start<LocalMove>("DOLocalMove", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLocalMoveX(Transform* o, float v, float time, float delay, bool u,
                                               UpdateMethod m) {
    return Start<LocalPositionX>("DOLocalMoveX", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLocalMoveY(Transform* o, float v, float time, float delay, bool u,
                                               UpdateMethod m) {
    return Start<LocalPositionY>("DOLocalMoveY", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLocalMoveZ(Transform* o, float v, float time, float delay, bool u,
                                               UpdateMethod m) {
    return Start<LocalPositionZ>("DOLocalMoveZ", o, time, delay, u, m, v);
}

// With a quaternion end the object takes the shorter arc, so half a turn is the most it can make.
// The Vector3 overload below follows the angles as numbers and can make whole turns.
TweenCasePtr TransformTweenCases::DORotate(Transform* o, Quaternion v, float time, float delay, bool u,
                                           UpdateMethod m) {
    return Start<RotateQuaternion>("DORotate", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DORotate(Transform* o, Vector3 v, float time, float delay, bool u, UpdateMethod m) {
    return Start<RotateAngle>("DORotate", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLocalRotate(Transform* o, Quaternion v, float time, float delay, bool u,
                                                UpdateMethod m) {
    return Start<LocalRotate>("DOLocalRotate", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLocalRotate(Transform* o, Vector3 v, float time, float delay, bool u,
                                                UpdateMethod m) {
    return Start<LocalRotateAngle>("DOLocalRotate", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DORotateConstant(Transform* o, Vector3 v, float time, float delay, bool u,
                                                   UpdateMethod m) {
    return Start<RotateConstant>("DORotateConstant", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLookAt(Transform* o, Vector3 v, float time, float delay, bool u, UpdateMethod m) {
    return Start<LookAt>("DOLookAt", o, time, delay, u, m, v);
}
TweenCasePtr TransformTweenCases::DOLookAt2D(Transform* o, Vector3 v, LookAtType type, float time, float delay,
                                             bool u, UpdateMethod m) {
    return Start<LookAt2D>("DOLookAt2D", o, time, delay, u, m, v, type);
}

TweenCasePtr TransformTweenCases::DOPushScale(Transform* o, Vector3 first, Vector3 second, float firstTime,
                                              float secondTime, Ease::Type firstEasing, Ease::Type secondEasing,
                                              float delay, bool u, UpdateMethod m) {
    // The duration is the sum of both legs; PushScale gets the second one back by subtracting
    // firstTime.
    return Start<PushScale>("DOPushScale", o, firstTime + secondTime, delay, u, m, first, second, firstTime,
                            firstEasing, secondEasing);
}
TweenCasePtr TransformTweenCases::DOPushScale(Transform* o, float first, float second, float firstTime,
                                              float secondTime, Ease::Type firstEasing, Ease::Type secondEasing,
                                              float delay, bool u, UpdateMethod m) {
    // One number per leg becomes an even scale on all three axes.
    return DOPushScale(o, Vector3(first), Vector3(second), firstTime, secondTime, firstEasing, secondEasing, delay, u,
                       m);
}
TweenCasePtr TransformTweenCases::DOPingPongScale(Transform* o, float minValue, float maxValue, float time,
                                                  Ease::Type positive, Ease::Type negative, float delay, bool u) {
    // time is passed twice: first as the duration of the case, then to the constructor, which
    // halves it for the turning point. The builder has no update method argument, so the case runs
    // every frame.
    return Start<PingPongScale>("DOPingPongScale", o, time, delay, u, UpdateMethod::EveryFrame, minValue, maxValue,
                                time, positive, negative);
}

TweenCasePtr TransformTweenCases::DOBezierMove(Transform* o, Vector3 v, float up, float right, float forward,
                                               float time, float delay, bool u, UpdateMethod m) {
    // The control point needs the object's position before Start is called, so a null object has
    // to be caught here.
    if (!o) return tween_detail::MissingObject("DOBezierMove");
    Vector3 control = OffsetControlPoint(o->position(), v, up, right, forward);
    // false selects the quadratic curve, which ignores the second control point; the same one
    // fills both places.
    return Start<BezierMove>("DOBezierMove", o, time, delay, u, m, v, control, control, false);
}
TweenCasePtr TransformTweenCases::DOBezierMove(Transform* o, Vector3 v, Vector3 control, float time, float delay,
                                               bool u, UpdateMethod m) {
    return Start<BezierMove>("DOBezierMove", o, time, delay, u, m, v, control, control, false);
}
TweenCasePtr TransformTweenCases::DOBezierMove(Transform* o, Vector3 v, Vector3 first, Vector3 second, float time,
                                               float delay, bool u, UpdateMethod m) {
    // true selects the cubic curve, which uses both control points.
    return Start<BezierMove>("DOBezierMove", o, time, delay, u, m, v, first, second, true);
}
TweenCasePtr TransformTweenCases::DOBezierFollow(Transform* o, Transform* target, float up, float right,
                                                 float forward, float time, float delay, bool u, UpdateMethod m) {
    // The constructor of BezierFollow reads the target's position, so a null target must not get
    // that far.
    if (!target) return tween_detail::MissingObject("DOBezierFollow");
    return Start<BezierFollow>("DOBezierFollow", o, time, delay, u, m, target, up, right, forward);
}
TweenCasePtr TransformTweenCases::DoFollow(Transform* o, Transform* target, float speed, float minimumDistance,
                                           float delay, bool u, UpdateMethod m) {
    if (!target) return tween_detail::MissingObject("DoFollow");
    // There is no time argument because Follow completes itself on arrival.
    return Start<Follow>("DoFollow", o, kEndless, delay, u, m, target, speed, minimumDistance);
}
TweenCasePtr TransformTweenCases::DOShake(Transform* o, float magnitude, float time, float delay, bool u,
                                          UpdateMethod m) {
    return Start<Shake>("DOShake", o, time, delay, u, m, magnitude);
}

}  // namespace Corvane
