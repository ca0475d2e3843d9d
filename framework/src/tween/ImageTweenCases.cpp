/*
 * Tweens how far an image is filled. Reading and writing go through fillAmount and SetFillAmount,
 * PropertyTweenCase builds the case on them, and DOFillAmount starts it with v as the end value.
 */
#include "framework/tween/ImageTweenCases.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

struct FillAmountProperty {
    using Target = engine::ui::Image;
    using Value = float;
    static Value Get(const Target& i) { return i.fillAmount(); }
    static void Set(Target& i, const Value& v) { i.SetFillAmount(v); }
};

using ImageFill = PropertyTweenCase<FillAmountProperty>;

}  // namespace

TweenCasePtr ImageTweenCases::DOFillAmount(engine::ui::Image* o, float v, float time, float delay, bool u,
                                           UpdateMethod m) {
    return tween_detail::Start<ImageFill>("DOFillAmount", o, time, delay, u, m, v);
}

}  // namespace Corvane
