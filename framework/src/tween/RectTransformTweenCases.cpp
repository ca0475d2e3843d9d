/*
 * Moves, resizes and shakes UI rectangles. Plain values go through property structs and
 * PropertyTweenCase; the vertical offset and the shake need a formula of their own and are written
 * as separate case classes. The overloads for a graphic look up its rectangle with RectOf and then
 * join the overloads for rectangles, so a null graphic ends up as a null rectangle. Whether the
 * end position is a Vector2 or a Vector3 decides whether z moves too.
 */
#include "framework/tween/RectTransformTweenCases.hpp"

#include "AnchoredPosition3D.hpp"
#include "engine/core/Random.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using tween_detail::Start;

struct AnchoredPositionProperty {
    using Target = RectTransform;
    using Value = Vector2;
    static Value Get(const RectTransform& r) { return r.anchoredPosition(); }
    static void Set(RectTransform& r, const Value& v) { r.SetAnchoredPosition(v); }
};
struct SizeDeltaProperty {
    using Target = RectTransform;
    using Value = Vector2;
    static Value Get(const RectTransform& r) { return r.sizeDelta(); }
    static void Set(RectTransform& r, const Value& v) { r.SetSizeDelta(v); }
};

using AnchoredPosition = PropertyTweenCase<AnchoredPositionProperty>;
using AnchoredPosition3D = PropertyTweenCase<rect_detail::AnchoredPosition3DProperty>;
using SizeScale = PropertyTweenCase<SizeDeltaProperty>;

// A straight move whose target height is multiplied by a curve on the way, for instance to make an
// arc. Since the curve scales resultValue.y, a target y of 0 gets no offset.
class AnchoredPositionWithVerticalOffset final : public TweenCaseFunction<RectTransform, Vector2> {
public:
    AnchoredPositionWithVerticalOffset(RectTransform* r, Vector2 result, engine::AnimationCurve verticalOffset)
        : TweenCaseFunction(r, result), verticalOffset_(std::move(verticalOffset)) {
        startValue = r->anchoredPosition();
    }
    void Invoke(float) override {
        RectTransform* r = tweenObject.get();
        if (!r) return;
        const float e = Interpolate(State());
        // The curve is read at plain progress, while the move itself uses the eased one.
        const float c = verticalOffset_.Evaluate(State());
        // From y 0 to 100, with the curve at 1.5 and an eased 0.5, y is 0 + (150 - 0) * 0.5 = 75.
        r->SetAnchoredPosition({startValue.x + (resultValue.x - startValue.x) * e,
                                startValue.y + (resultValue.y * c - startValue.y) * e});
    }
    void DefaultComplete() override {
        // Lands on the target without the curve, so the curve should end on 1 for a smooth
        // arrival.
        if (RectTransform* r = tweenObject.get()) r->SetAnchoredPosition(resultValue);
    }

private:
    engine::AnimationCurve verticalOffset_;
};

// Jumps to a random point around the origin at each step, within a circle that grows with eased
// progress: magnitude 10 at an eased 0.5 stays within 5 units.
class Shake final : public TweenCaseFunction<RectTransform, float> {
public:
    // The origin is stored up front since the position changes at each step.
    Shake(RectTransform* r, float magnitude) : TweenCaseFunction(r, magnitude), origin_(r->anchoredPosition()) {}
    void Invoke(float) override {
        if (RectTransform* r = tweenObject.get())
            r->SetAnchoredPosition(origin_ + engine::Random::insideUnitCircle() * resultValue * Interpolate(State()));
    }
    void DefaultComplete() override {
        // Random offsets don't end on the origin by themselves, so it is put back.
        if (RectTransform* r = tweenObject.get()) r->SetAnchoredPosition(origin_);
    }

private:
    Vector2 origin_;
};

RectTransform* RectOf(engine::ui::Graphic* g) { return g ? g->rectTransform() : nullptr; }

}  // namespace

TweenCasePtr RectTransformTweenCases::DOAnchoredPosition(RectTransform* o, Vector2 v, float time, float delay,
                                                         bool u, UpdateMethod m) {
    return Start<AnchoredPosition>("DOAnchoredPosition", o, time, delay, u, m, v);
}
TweenCasePtr RectTransformTweenCases::DOAnchoredPosition(RectTransform* o, Vector3 v, float time, float delay,
                                                         bool u, UpdateMethod m) {
    return Start<AnchoredPosition3D>("DOAnchoredPosition", o, time, delay, u, m, v);
}
TweenCasePtr RectTransformTweenCases::DOAnchoredPosition(engine::ui::Graphic* o, Vector2 v, float time, float delay,
                                                         bool u, UpdateMethod m) {
    return DOAnchoredPosition(RectOf(o), v, time, delay, u, m);
}
TweenCasePtr RectTransformTweenCases::DOAnchoredPosition(engine::ui::Graphic* o, Vector3 v, float time, float delay,
                                                         bool u, UpdateMethod m) {
    return DOAnchoredPosition(RectOf(o), v, time, delay, u, m);
}
TweenCasePtr RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(RectTransform* o, Vector2 v,
                                                                           engine::AnimationCurve verticalOffset,
                                                                           float time, float delay, bool u,
                                                                           UpdateMethod m) {
    return Start<AnchoredPositionWithVerticalOffset>("DOAnchoredPositionWithVerticalOffset", o, time, delay, u, m, v,
                                                     std::move(verticalOffset));
}
TweenCasePtr RectTransformTweenCases::DOSize(RectTransform* o, Vector2 v, float time, float delay, bool u,
                                             UpdateMethod m) {
    return Start<SizeScale>("DOSize", o, time, delay, u, m, v);
}
TweenCasePtr RectTransformTweenCases::DOSizeScale(RectTransform* o, float scale, float time, float delay, bool u,
                                                  UpdateMethod m) {
    // The size of o is read below to work out the end value, so null has to be caught before
    // Start.
    if (!o) return tween_detail::MissingObject("DOSizeScale");
    // The end size is fixed at the call, before the delay: 200 x 100 with scale 1.5 aims for 300 x
    // 150.
    return Start<SizeScale>("DOSizeScale", o, time, delay, u, m, o->sizeDelta() * scale);
}
TweenCasePtr RectTransformTweenCases::DOAnchoredPositionShake(RectTransform* o, float magnitude, float time,
                                                              float delay, bool u, UpdateMethod m) {
    return Start<Shake>("DOAnchoredPositionShake", o, time, delay, u, m, magnitude);
}

}  // namespace Corvane
