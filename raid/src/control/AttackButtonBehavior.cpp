#include "raid/control/AttackButtonBehavior.hpp"

#include <algorithm>

#include "engine/core/Loop.hpp"
#include "engine/core/Transform.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadControl.hpp"
#include "raid/control/UIGamepadButton.hpp"

namespace {

struct State {
    engine::Ref<AttackButtonBehavior> instance;
    bool pressed = false;
    engine::Event<bool> onStatusChanged;
};

State& S() {
    static State s;
    static const bool hooked = (engine::Loop::AddResetHook([] {
                                    S().instance.reset();
                                    S().pressed = false;
                                    S().onStatusChanged.Clear();
                                }),
                                true);
    (void)hooked;
    return s;
}

}  // namespace

AttackButtonBehavior* AttackButtonBehavior::instance() { return S().instance.get(); }
bool AttackButtonBehavior::IsButtonPressed() { return S().pressed; }
engine::Event<bool>& AttackButtonBehavior::onStatusChanged() { return S().onStatusChanged; }

void AttackButtonBehavior::SetReloadFill(float value) {
    AttackButtonBehavior* button = instance();
    if (button && button->radialFill) button->radialFill->SetFillAmount(value);
}

void AttackButtonBehavior::Awake() {
    State& s = S();
    s.instance = this;
    // A new scene's button starts released, whatever the last scene's was left at.
    s.pressed = false;
    if (transform()->childCount() > 0) radialFill = transform()->GetChild(0)->GetComponent<engine::ui::Image>();
    uiGamepadButton = GetComponent<UIGamepadButton>();
    Button::Awake();
}

void AttackButtonBehavior::OnPointerDown(engine::ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (std::find(heldPointers.begin(), heldPointers.end(), data.pointerId) == heldPointers.end())
        heldPointers.push_back(data.pointerId);
    SetPressed(true);
}

void AttackButtonBehavior::OnPointerUp(engine::ui::PointerEventData& data) {
    Button::OnPointerUp(data);
    std::erase(heldPointers, data.pointerId);
    // A second finger on the button keeps it held.
    if (heldPointers.empty()) SetPressed(false);
}

void AttackButtonBehavior::Update() {
    if (Control::GetInputType() != InputType::Gamepad || !uiGamepadButton) {
        // The gamepad handed over (a key, or it was unplugged) before its release could be read here:
        // the sources switch earlier in the frame, so let go now or the gun fires on.
        if (heldByGamepad) {
            heldByGamepad = false;
            if (heldPointers.empty()) SetPressed(false);
        }
        return;
    }
    const GamepadButtonType pad = uiGamepadButton->buttonType;
    if (GamepadControl::WasButtonPressedThisFrame(pad)) {
        heldByGamepad = true;
        SetPressed(true);
    }
    // Both in one frame: the press, then the release, so the gun does not keep firing.
    if (GamepadControl::WasButtonReleasedThisFrame(pad)) {
        heldByGamepad = false;
        SetPressed(false);
    }
}

void AttackButtonBehavior::OnDisable() {
    // Hidden while held (the empty hands, a screen over the HUD): let go, or the gun fires on.
    heldPointers.clear();
    heldByGamepad = false;
    if (instance() == this && S().pressed) SetPressed(false);
    Button::OnDisable();
}

void AttackButtonBehavior::OnDestroy() {
    State& s = S();
    if (s.instance == this) {
        s.instance.reset();
        s.pressed = false;
    }
    Button::OnDestroy();
}

void AttackButtonBehavior::SetPressed(bool pressed) {
    State& s = S();
    if (s.instance != this) return;
    s.pressed = pressed;
    s.onStatusChanged.Invoke(pressed);
}
