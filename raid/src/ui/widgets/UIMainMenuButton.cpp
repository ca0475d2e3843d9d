/*
 * Slides a menu button horizontally between its saved position and a hidden one, by tween or at
 * once.
 */
#include "raid/ui/widgets/UIMainMenuButton.hpp"

#include "framework/tween/RectTransformTweenCases.hpp"

void UIMainMenuButton::Init(float hiddenX) {
    rectXPosBehindOfTheScreen = hiddenX;
    // Init must run while the button stands at its shown position, since Show returns to this x.
    if (engine::ui::RectTransform* r = rect.get()) savedRectPosX = r->anchoredPosition().x;
}

void UIMainMenuButton::Show(bool immediately) { MoveTo(savedRectPosX, showStoreAdButtonsCurve, immediately); }
void UIMainMenuButton::Hide(bool immediately) {
    MoveTo(rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::MoveTo(float x, const engine::AnimationCurve& curve, bool immediately) {
    // Drops the previous move, even for an immediate one, so an old tween cannot pull the button
    // away from its new target.
    if (showHideCase) showHideCase->Kill();
    showHideCase.reset();
    engine::ui::RectTransform* r = rect.get();
    if (!r) return;
    const engine::Vector2 target(x, r->anchoredPosition().y);
    if (immediately) {
        r->SetAnchoredPosition(target);
        return;
    }
    showHideCase =
        Corvane::RectTransformTweenCases::DOAnchoredPosition(r, target, showHideDuration)->SetCurveEasing(curve);
}
