/*
 * Lets the gamepad press a UI button and shows the matching pad icon on it. One static set of
 * tags, shared by all these buttons, decides which of them listen: a button reacts only with focus
 * and with its tag in the set. A click removes one group of tags and adds another, which passes
 * control from one page to the next. The highlight is a scale tween that starts itself again until
 * it is stopped.
 */
#include "raid/control/UIGamepadButton.hpp"

#include "engine/core/Loop.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/core/UIExtensions.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadControl.hpp"
#include "raid/control/GamepadData.hpp"

using Corvane::Ease;
using Corvane::TransformTweenCases;

namespace {

UIGamepadButtonTag& Tags() {
    static UIGamepadButtonTag tags = UIGamepadButtonTag::MainMenu;
    static const bool hooked = (engine::Loop::AddResetHook([] { tags = UIGamepadButtonTag::MainMenu; }), true);
    (void)hooked;
    return tags;
}

}  // namespace

UIGamepadButtonTag UIGamepadButton::ActiveButtonTags() { return Tags(); }
void UIGamepadButton::EnableTag(UIGamepadButtonTag tags) { Tags() = Tags() | tags; }
void UIGamepadButton::DisableTag(UIGamepadButtonTag tags) { Tags() = Tags() & ~tags; }
void UIGamepadButton::DisableAllTags() { Tags() = UIGamepadButtonTag::None; }

void UIGamepadButton::Awake() {
    button = GetComponent<engine::ui::Button>();
    // Called by hand for the present input type, since the subscription below only reports later
    // changes.
    OnInputChanged(Control::GetInputType());
    inputListener = Control::OnInputChanged().Add(this, [this](InputType type) { OnInputChanged(type); });
    if (button) button->onClick.Add(this, [this] { OnButtonClick(); });
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void UIGamepadButton::OnDestroy() {
    Control::OnInputChanged().Remove(inputListener);
    if (highlightScaleCase) highlightScaleCase->Kill();
    if (returnCase) returnCase->Kill();
}

void UIGamepadButton::OnInputChanged(InputType inputType) {
    engine::ui::Image* icon = gamepadButtonIcon.get();
    if (!icon) return;
    GamepadData* data = Control::GetGamepadData();
    if (inputType == InputType::Gamepad && isInFocus && data) {
        icon->sprite = data->GetButtonIcon(buttonType);
        icon->gameObject()->SetActive(true);
    } else {
        icon->gameObject()->SetActive(false);
    }
}

void UIGamepadButton::SetFocus(bool value) {
    isInFocus = value;
    // Focus is part of the icon's condition, so the icon is worked out again for the unchanged
    // input type.
    OnInputChanged(Control::GetInputType());
}

void UIGamepadButton::Update() {
    if (Control::GetInputType() != InputType::Gamepad) return;
    if (!HasAny(Tags(), buttonTag) || !isInFocus) return;
    if (!GamepadControl::WasButtonPressedThisFrame(buttonType)) return;
    if (button) Corvane::UIExtensions::ClickButton(button.get());
    // The click lands on the next frame; the page it opens takes over the tags after it.
    Corvane::Tween::NextFrame(this, [this] { SwapTags(); }, 1);
}

void UIGamepadButton::OnButtonClick() {
    // With a gamepad, Update has already scheduled the swap for after the click. Swapping here too
    // would do it early and twice.
    if (Control::GetInputType() != InputType::Gamepad) SwapTags();
}

void UIGamepadButton::SwapTags() {
    // Disabling comes first, so a tag named in both groups ends up enabled.
    DisableTag(buttonsToDisable);
    EnableTag(buttonsToEnable);
}

void UIGamepadButton::StartHighlight() {
    if (isHighlightActive) return;
    isHighlightActive = true;
    // The tween back to normal size may still be running and would compete with the highlight for
    // the same scale.
    if (returnCase) returnCase->Kill();
    returnCase.reset();
    LoopHighlight();
}

void UIGamepadButton::LoopHighlight() {
    engine::ui::Image* icon = gamepadButtonIcon.get();
    if (!icon) return;
    engine::Ref<UIGamepadButton> self(this);
    highlightScaleCase = TransformTweenCases::DOPingPongScale(icon->transform(), 0.9f, 1.2f, 1.0f, Ease::Type::SineInOut,
                                                              Ease::Type::SineInOut);
    // Each round starts the next from its completion. The reference and the flag are tested first,
    // because the button may be gone or the highlight stopped by then.
    highlightScaleCase->OnComplete([self] {
        if (self && self->isHighlightActive) self->LoopHighlight();
    });
}

void UIGamepadButton::StopHighLight() {
    if (!isHighlightActive) return;
    // Cleared before the kill, so a completion callback that still ran would not start another
    // round.
    isHighlightActive = false;
    if (highlightScaleCase) highlightScaleCase->Kill();
    highlightScaleCase.reset();
    if (engine::ui::Image* icon = gamepadButtonIcon.get())
        returnCase = TransformTweenCases::DOScale(icon->transform(), 1.0f, 0.2f)->SetEasing(Ease::Type::SineOut);
}
