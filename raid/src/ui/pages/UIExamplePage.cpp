/*
 * A simple page that fades its background in and out over 0.3 s and tells UIController when each
 * fade has ended. Without a background image it reports opened or closed at once, so the
 * controller isn't left waiting.
 */
#include "raid/ui/pages/UIExamplePage.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/ui/UIController.hpp"

void UIExamplePage::Init() {
    pageRectTransform = engine::ui::RectOf(gameObject());
    // Read before any fade touches the image, since a hide leaves its alpha at 0 and the designed
    // colour would be lost.
    if (engine::ui::Image* background = backgroundImage.get()) defaultBackgroundColor = background->color;
    gamePage = Corvane::UIController::_UIGame();
}

void UIExamplePage::PlayShowAnimation() {
    engine::ui::Image* background = backgroundImage.get();
    if (!background) {
        Corvane::UIController::OnPageOpened(this);
        return;
    }
    // Keeps the colour and clears only the alpha, so a background designed at alpha 0.5 fades from
    // 0 to 0.5 without a shift in hue.
    engine::Color start = defaultBackgroundColor;
    start.a = 0.0f;
    background->color = start;
    engine::Ref<UIExamplePage> self(this);
    Corvane::GraphicTweenCases::DOColor(background, defaultBackgroundColor, 0.3f)->OnComplete([self] {
        if (UIExamplePage* page = self.get()) Corvane::UIController::OnPageOpened(page);
    });
}

void UIExamplePage::PlayHideAnimation() {
    engine::ui::Image* background = backgroundImage.get();
    if (!background) {
        Corvane::UIController::OnPageClosed(this);
        return;
    }
    engine::Ref<UIExamplePage> self(this);
    Corvane::GraphicTweenCases::DOFade(background, 0.0f, 0.3f)->OnComplete([self] {
        if (UIExamplePage* page = self.get()) Corvane::UIController::OnPageClosed(page);
    });
}

void UIExamplePage::OnCloseButtonClicked() { Corvane::UIController::HidePage<UIExamplePage>([] {}); }
