#pragma once
// A reusable fade of one UI element through its canvas group (added when the object has none), in
// unscaled time. A new Show or Hide kills the running fade first.
#include "engine/core/Object.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace Corvane {

class UIFadeAnimation {
public:
    UIFadeAnimation() = default;
    explicit UIFadeAnimation(engine::GameObject* gameObject);
    explicit UIFadeAnimation(const engine::Component* component);  // a transform, graphic or any UI component

    // From alpha 0 to 1 over `duration` after `delay`; `immediately` sets 1 at once.
    void Show(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
    // From 1 to 0.
    void Hide(float duration, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});

    engine::ui::CanvasGroup* CanvasGroup() const { return fadeCanvasGroup.get(); }
    const TweenCasePtr& TweenCase() const { return fadeTweenCase; }

private:
    void Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    engine::Ref<engine::ui::CanvasGroup> fadeCanvasGroup;
    TweenCasePtr fadeTweenCase;
};

}  // namespace Corvane
