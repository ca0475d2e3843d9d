/*
 * Tweens the colour of a UI graphic, or its alpha alone. Two property structs reach into the same
 * color field, and PropertyTweenCase turns each into a case type that the public methods start.
 */
#include "framework/tween/GraphicTweenCases.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

using engine::ui::Graphic;

struct ColorProperty {
    using Target = Graphic;
    using Value = engine::Color;
    static Value Get(const Graphic& g) { return g.color; }
    static void Set(Graphic& g, const Value& v) { g.color = v; }
};
struct AlphaProperty {
    using Target = Graphic;
    using Value = float;
    static Value Get(const Graphic& g) { return g.color.a; }
    // Writes alpha only, so a fade leaves changes made to red, green or blue in the meantime
    // intact.
    static void Set(Graphic& g, const Value& v) { g.color.a = v; }
};

using GraphicColor = PropertyTweenCase<ColorProperty>;
using Fade = PropertyTweenCase<AlphaProperty>;

}  // namespace

TweenCasePtr GraphicTweenCases::DOColor(Graphic* o, engine::Color v, float time, float delay, bool u,
                                        UpdateMethod m) {
    return tween_detail::Start<GraphicColor>("DOColor", o, time, delay, u, m, v);
}
TweenCasePtr GraphicTweenCases::DOFade(Graphic* o, float v, float time, float delay, bool u, UpdateMethod m) {
    return tween_detail::Start<Fade>("DOFade", o, time, delay, u, m, v);
}

}  // namespace Corvane
