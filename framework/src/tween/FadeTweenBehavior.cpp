/*
 * Connects a tween behaviour to the alpha of a canvas group. With no group, reading gives 1,
 * writing does nothing and StartCase passes the null on.
 */
#include "framework/tween/FadeTweenBehavior.hpp"

#include "framework/tween/UITweenCases.hpp"

namespace Corvane {

float FadeTweenBehavior::TargetValue() {
    engine::ui::CanvasGroup* g = TargetComponent();
    return g ? g->alpha : 1.0f;
}
void FadeTweenBehavior::SetTargetValue(const float& value) {
    if (engine::ui::CanvasGroup* g = TargetComponent()) g->alpha = value;
}
TweenCasePtr FadeTweenBehavior::StartCase(const float& end, float time) {
    return UITweenCases::DOFade(TargetComponent(), end, time);
}

}  // namespace Corvane
