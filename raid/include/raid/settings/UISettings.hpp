#pragma once
// The settings page: a panel that slides up from below the screen over a dimmed background, with a
// column of rows (toggles, link buttons, groups of buttons side by side). Its close button, a press on
// the background or the gamepad's B closes it. The panel takes the height of the rows that are shown.
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/ui/UIPage.hpp"

class UISettings : public Corvane::UIPage {
public:
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Button sound, then the page hides.
    void OnCloseButtonClicked();
    // A press on the background: the page hides without a sound.
    void OnBackgroundClicked();
    // |content height| plus the height of every row shown (a group counts when any of its buttons is).
    void RecalculatePanelSize();

    engine::ui::RectTransform* ContentRectTransform() const { return contentRectTransform.get(); }
    float DefaultAlpha() const { return defaultAlpha; }

    // Editor fields.
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::RectTransform> panelRectTransform;
    engine::Ref<engine::ui::RectTransform> contentRectTransform;
    engine::Ref<engine::ui::Button> closeButton;

private:
    float defaultAlpha = 1.0f;
};
