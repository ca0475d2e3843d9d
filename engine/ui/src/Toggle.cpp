/*
 * Keeps a toggle's on state, the alpha of its graphic and its group in step. Clicks and submits
 * flip the state through one gate, and a change passes the group's rules before the graphic and
 * the listeners see it.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/PointerEventData.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine::ui {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (v == isOn_) return;
    // Stored before the group is asked, so that AnyTogglesOn sees the new state. Switching off the
    // only one on then finds none on, and the state is restored without telling listeners.
    isOn_ = v;
    ToggleGroup* g = group_.get();
    if (g && isActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(this, notify);
        } else if (!g->AnyTogglesOn() && !g->allowSwitchOff) {
            isOn_ = true;  // the last one on stays on
            return;
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) {
        Color t = g->transitionTint();
        t.a = isOn_ ? 1.0f : 0.0f;
        g->SetTransitionTint(t);
    }
}

void Toggle::InternalToggle() {
    // Gates user input only; Set has no such check.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine::ui
