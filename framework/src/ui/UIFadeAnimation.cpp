/*
 * Fades a CanvasGroup in or out. Show and Hide only pick the end values, and Fade does the work
 * with a single tween, so a new fade replaces the one before it.
 */
#include "framework/ui/UIFadeAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/tween/UITweenCases.hpp"

namespace Corvane {

UIFadeAnimation::UIFadeAnimation(engine::GameObject* gameObject) {
    // Adds the group when the object has none. A null object leaves it empty, which Fade reports
    // when it is used.
    if (gameObject) fadeCanvasGroup = gameObject->GetOrAddComponent<engine::ui::CanvasGroup>();
}

UIFadeAnimation::UIFadeAnimation(const engine::Component* component)
    : UIFadeAnimation(component ? component->gameObject() : nullptr) {}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately,
                           SimpleCallback onCompleted) {
    engine::ui::CanvasGroup* group = fadeCanvasGroup.get();
    if (!group) {
        engine::Log::Error(
            "CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
            "constructor.");
        if (onCompleted) onCompleted();
        return;
    }
    // The old tween is stopped even for an immediate change, or it would go on to overwrite the
    // alpha set below.
    if (fadeTweenCase) fadeTweenCase->Kill();
    fadeTweenCase.reset();
    // Immediate mode skips the delay as well as the duration.
    if (immediately) {
        group->alpha = to;
        if (onCompleted) onCompleted();
        return;
    }
    // Set before the delay begins, so a Show with a 0.5 second delay is invisible while it waits.
    // A Hide that interrupts a Show jumps to full alpha first.
    group->alpha = from;
    fadeTweenCase = UITweenCases::DOFade(group, to, duration, delay, true)->OnComplete(std::move(onCompleted));
}

}  // namespace Corvane
