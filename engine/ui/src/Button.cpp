/*
 * Turns a left click or a submit event into onClick through Press, which ignores both while the
 * button is inactive or not interactable.
 */
#include "engine/ui/Button.hpp"

#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}
void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Press();
}
void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine::ui
