/*
 * Connects a tween behaviour to the colour of a graphic, alpha included. With no graphic, reading
 * gives white, writing does nothing and StartCase passes the null on.
 */
#include "framework/tween/ColorTweenBehavior.hpp"

#include "framework/tween/GraphicTweenCases.hpp"

namespace Corvane {

engine::Color ColorTweenBehavior::TargetValue() {
    engine::ui::Graphic* g = TargetComponent();
    return g ? g->color : engine::Color::white();
}
void ColorTweenBehavior::SetTargetValue(const engine::Color& value) {
    if (engine::ui::Graphic* g = TargetComponent()) g->color = value;
}
TweenCasePtr ColorTweenBehavior::StartCase(const engine::Color& end, float time) {
    return GraphicTweenCases::DOColor(TargetComponent(), end, time);
}

}  // namespace Corvane
