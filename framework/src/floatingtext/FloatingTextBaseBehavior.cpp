/*
 * Shows a floating text without animation and supplies the parts that animated kinds build on.
 */
#include "framework/floatingtext/FloatingTextBaseBehavior.hpp"

#include "engine/core/GameObject.hpp"

namespace Corvane {

// Taken here because animated kinds set the scale to 0 in Activate, which would hide the full size
// from a later reading.
void FloatingTextBaseBehavior::Awake() { defaultScale = transform()->localScale(); }

void FloatingTextBaseBehavior::Activate(const std::string& text, float, engine::Color color) {
    if (auto* widget = textRef.get()) {
        widget->SetText(text);
        widget->color = color;
    }
    InvokeCompleteEvent();
}

void FloatingTextBaseBehavior::InvokeCompleteEvent() {
    if (OnAnimationCompleted) OnAnimationCompleted();
}

void FloatingTextBaseBehavior::SetText(engine::ui::Text* widget, const std::string& text) {
    if (widget) widget->SetText(text);
}

void FloatingTextBaseBehavior::Disable() { gameObject()->SetActive(false); }

}  // namespace Corvane
