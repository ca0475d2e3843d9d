#pragma once
// One tab of the main menu's bottom panel. While its page has something to do, the tab shows a badge,
// turns to the notification colour and bobs up and down; a disabled tab is greyed and half transparent.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/control/UIGamepadButton.hpp"

class MenuPanelButton : public engine::Component {
public:
    void OnDestroy() override;

    // Caches its parts and position; the click runs OnButtonClicked.
    virtual void Init();
    virtual bool IsActive() { return true; }
    virtual bool IsHighlightRequired() = 0;
    virtual void OnButtonClicked() = 0;

    // Nothing while disabled: back in place; with something to do, the badge and the bobbing.
    void OnWindowOpened();
    void OnWindowClosed();
    void Disable();
    void Activate();

    engine::ui::RectTransform* RectTransform() const { return rectTransform.get(); }
    engine::ui::Button* Button() const { return button.get(); }
    UIGamepadButton* GamepadButton() const { return gamepadButton.get(); }
    bool IsEnabledTab() const { return isActive; }

    // Editor fields.
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> tabImage;
    engine::Color defaultColor = engine::Color::white();
    engine::Color notificationColor = engine::Color::yellow();
    engine::Color disabledColor = engine::Color::gray();
    engine::Ref<engine::GameObject> notificationObject;

private:
    void KillMovement();
    void ShowBadge(bool shown);

    Corvane::TweenCasePtr movementTweenCase, colorTweenCase;
    engine::Vector2 defaultAnchoredPosition{0.0f};
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<UIGamepadButton> gamepadButton;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    bool isActive = false;
    engine::ListenerId clickListener = 0;
};
