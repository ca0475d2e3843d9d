#pragma once
// A sample page with no caller: its background fades in and out with the page.
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/ui/UIPage.hpp"

class UIExamplePage : public Corvane::UIPage {
public:
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnCloseButtonClicked();

    engine::Ref<engine::ui::Image> backgroundImage;  // editor

private:
    engine::Ref<engine::ui::RectTransform> pageRectTransform;
    engine::Color defaultBackgroundColor = engine::Color::white();
    engine::Ref<Corvane::UIPage> gamePage;
};
