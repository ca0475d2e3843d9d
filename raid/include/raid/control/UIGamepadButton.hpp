#pragma once
// Lets a gamepad press an on-screen button. The button reacts to its gamepad button while its tag is
// among the active tags and it has focus, and then swaps tags (a page's buttons hand over to the next
// page's). With the gamepad as the device it shows the gamepad button's icon beside itself.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/control/InputType.hpp"

class UIGamepadButton final : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Focus decides whether the button reacts and shows its icon.
    void SetFocus(bool value);
    // Pulses the icon until StopHighLight.
    void StartHighlight();
    void StopHighLight();

    static UIGamepadButtonTag ActiveButtonTags();
    static void EnableTag(UIGamepadButtonTag tags);
    static void DisableTag(UIGamepadButtonTag tags);
    static void DisableAllTags();

    bool IsInFocus() const { return isInFocus; }
    bool IsHighlightActive() const { return isHighlightActive; }

    // Editor fields.
    GamepadButtonType buttonType = GamepadButtonType::A;
    UIGamepadButtonTag buttonTag = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToDisable = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToEnable = UIGamepadButtonTag::None;
    bool isInFocus = false;
    engine::Ref<engine::ui::Image> gamepadButtonIcon;

private:
    void OnInputChanged(InputType inputType);
    void OnButtonClick();
    void SwapTags();
    void LoopHighlight();

    engine::Ref<engine::ui::Button> button;
    engine::ListenerId inputListener = 0;
    Corvane::TweenCasePtr highlightScaleCase, returnCase;
    bool isHighlightActive = false;
};
