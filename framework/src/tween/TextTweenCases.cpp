/*
 * Starts font size, fade and colour tweens on a text. Font size has its own property here, while
 * fade and colour are forwarded unchanged to the graphic cases.
 */
#include "framework/tween/TextTweenCases.hpp"

#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

// PropertyTweenCase reads the size through Get and writes it back through Set. Value is float, so
// in-between sizes such as 14.5 reach Set without being rounded first.
struct FontSizeProperty {
    using Target = engine::ui::Text;
    using Value = float;
    static Value Get(const Target& t) { return t.fontSize; }
    static void Set(Target& t, const Value& v) { t.fontSize = v; }
};

using TextFontSize = PropertyTweenCase<FontSizeProperty>;

}  // namespace

TweenCasePtr TextTweenCases::DOFontSize(engine::ui::Text* o, float v, float time, float delay, bool u,
                                        UpdateMethod m) {
    return tween_detail::Start<TextFontSize>("DOFontSize", o, time, delay, u, m, v);
}
// A text is a graphic: its alpha and colour are the graphic's.
TweenCasePtr TextTweenCases::DOFade(engine::ui::Text* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return GraphicTweenCases::DOFade(o, v, time, delay, u, m);
}
TweenCasePtr TextTweenCases::DOColor(engine::ui::Text* o, engine::Color v, float time, float delay, bool u,
                                     UpdateMethod m) {
    return GraphicTweenCases::DOColor(o, v, time, delay, u, m);
}

}  // namespace Corvane
