/*
 * Fades a panel through its canvas group's alpha and switches its canvas and loading object on or
 * off. Init has to run before Show or Hide, since both fade the group it fetches. One tween is
 * kept at a time, and Clear kills it.
 */
#include "framework/ui/FadeOverlayPanel.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/tween/UITweenCases.hpp"

namespace Corvane {

void FadeOverlayPanel::Init() {
    canvas = GetComponent<engine::ui::Canvas>();
    canvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    canvasGroup->alpha = 0.0f;
}

void FadeOverlayPanel::Clear() {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Fade(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Fade(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
    // Two live fades would both write the alpha. The callback of a fade cut short here is not
    // called by the holder.
    if (tweenCase) tweenCase->Kill();
    tweenCase = UITweenCases::DOFade(canvasGroup.get(), alpha, duration, 0.0f, true)
                    ->SetEasing(easing)
                    ->OnComplete(std::move(onCompleted));
}

void FadeOverlayPanel::SetState(bool state) {
    if (auto* c = canvas.get()) c->SetEnabled(state);
}

void FadeOverlayPanel::SetLoadingState(bool state) {
    if (auto* go = loadingObject.get()) go->SetActive(state);
}

}  // namespace Corvane
