/*
 * Covers and uncovers the screen by sliding one image vertically. Show and Hide only pick the two
 * end points, and Slide runs the single tween they share.
 */
#include "framework/ui/SwapOverlayPanel.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"

namespace Corvane {

void SwapOverlayPanel::Init() {
    canvas = GetComponent<engine::ui::Canvas>();
    scaler = GetComponent<engine::ui::CanvasScaler>();
}

void SwapOverlayPanel::Clear() {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Slide(engine::Vector2(0.0f, size.y), center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Slide(center, engine::Vector2(0.0f, -size.y), duration, std::move(onCompleted));
}

// The start position is set outright, so a call that interrupts another jumps to its own start.
// With size.y at 1920, Show runs from 1920 to center and Hide from center to -1920, so the image
// leaves on the side opposite to where it came in.
void SwapOverlayPanel::Slide(engine::Vector2 from, engine::Vector2 to, float duration, SimpleCallback onCompleted) {
    if (tweenCase) tweenCase->Kill();
    engine::ui::RectTransform* rect = image ? image->rectTransform() : nullptr;
    if (rect) rect->SetAnchoredPosition(from);
    tweenCase = RectTransformTweenCases::DOAnchoredPosition(rect, to, duration, 0.0f, true)
                    ->SetEasing(Ease::Type::Linear)
                    ->OnComplete(std::move(onCompleted));
}

void SwapOverlayPanel::SetLoadingState(bool state) {
    if (auto* go = loadingObject.get()) go->SetActive(state);
}

}  // namespace Corvane
