/*
 * Provides tweens for a canvas group's alpha and a layout element's preferred height. Each
 * property struct tells the generic PropertyTweenCase how to read and write one value, and the
 * public functions pass the object, timing and end value on to tween_detail::Start.
 */
#include "framework/tween/UITweenCases.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

// Another tweened property needs the same four parts: Target, Value, Get and Set.
struct GroupAlphaProperty {
    using Target = engine::ui::CanvasGroup;
    using Value = float;
    static Value Get(const Target& g) { return g.alpha; }
    static void Set(Target& g, const Value& v) { g.alpha = v; }
};
struct PreferredHeightProperty {
    using Target = engine::ui::LayoutElement;
    using Value = float;
    static Value Get(const Target& e) { return e.preferredHeight_; }
    static void Set(Target& e, const Value& v) { e.preferredHeight_ = v; }
};

using CanvasGroupFade = PropertyTweenCase<GroupAlphaProperty>;
using LayoutElementPrefferedHeight = PropertyTweenCase<PreferredHeightProperty>;

}  // namespace

TweenCasePtr UITweenCases::DOFade(engine::ui::CanvasGroup* o, float v, float time, float delay, bool u,
                                  UpdateMethod m) {
    return tween_detail::Start<CanvasGroupFade>("DOFade", o, time, delay, u, m, v);
}
TweenCasePtr UITweenCases::DOPreferredHeight(engine::ui::LayoutElement* o, float v, float time, float delay, bool u,
                                             UpdateMethod m) {
    return tween_detail::Start<LayoutElementPrefferedHeight>("DOPreferredHeight", o, time, delay, u, m, v);
}

}  // namespace Corvane
