/*
 * Shows the game-over page with two ways out: a revive button tied to a rewarded video or price,
 * and a continue button. PlayShowAnimation disables both and turns them on at different times,
 * revive after the background fade and continue after a much later text fade. The choice leaves
 * through two shared events, ReplayRequested and Revived, so the page itself neither restarts nor
 * revives anything.
 */
#include "raid/ui/pages/UIGameOver.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    engine::Event<> replayRequested;
    engine::Event<> revived;
};

State& S() { return ServiceState<State>(); }

// Accepts null, so callers can pass a button reference that isn't set.
void SetInteractable(engine::ui::Button* button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

}  // namespace

void UIGameOver::Init() {
    if (RewardedVideoButton* revive = reviveButton.get()) {
        const GameSettings* settings = GameSettings::GetSettings();
        engine::Ref<UIGameOver> self(this);
        // The callback holds a Ref because the result can arrive after the page is gone. Without
        // settings the price falls back to a default CurrencyAmount.
        revive->Init(
            [self](bool success) {
                if (UIGameOver* page = self.get()) page->Revive(success);
            },
            settings ? settings->revivePrice : Corvane::CurrencyAmount{});
    }
    if (engine::ui::Button* b = continueButton.get()) b->onClick.Add(this, [this] { Replay(); });
}

void UIGameOver::PlayShowAnimation() {
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    BackgroundUI* background = nullptr;
    if (DotsBackground* dots = dotsBackground.get()) {
        dots->ApplyParams();
        background = dots->backgroundImage.get();
    }
    engine::ui::Button* revive = reviveButton ? reviveButton->Button() : nullptr;
    SetInteractable(continueButton.get(), false);
    SetInteractable(revive, false);
    if (engine::ui::CanvasGroup* content = contentCanvasGroup.get()) {
        content->alpha = 0.0f;
        Corvane::UITweenCases::DOFade(content, 1.0f, 0.4f, 0.1f);
    }
    engine::Ref<UIGameOver> self(this);
    // Runs when the background fade ends, or directly if there is no background. The page must be
    // reported open on both paths.
    auto opened = [self] {
        UIGameOver* page = self.get();
        if (!page) return;
        SetInteractable(page->reviveButton ? page->reviveButton->Button() : nullptr, true);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::GameOver);
        Corvane::UIController::OnPageOpened(page);
    };
    if (background) {
        background->color = engine::Color(1, 1, 1, 0);
        // The revive button becomes usable when this ends, 0.5 s after the page starts to show.
        Corvane::GraphicTweenCases::DOFade(background, 1.0f, 0.5f)->OnComplete(opened);
    } else {
        opened();
    }
    // Enables continue and moves gamepad focus to it in one step, so focus doesn't land on a
    // button that can't be pressed yet.
    auto prompt = [self] {
        UIGameOver* page = self.get();
        if (!page) return;
        SetInteractable(page->continueButton.get(), true);
        if (UIGamepadButton* focus = page->continueGamepadButton.get()) focus->SetFocus(true);
    };
    if (engine::ui::Text* text = continueText.get()) {
        text->color.a = 0.0f;
        // Waits 3 s and fades for 0.5 s, so continue works only after 3.5 s, while revive has been
        // on offer since 0.5 s. Without the text, continue is available at once.
        Corvane::GraphicTweenCases::DOFade(text, 1.0f, 0.5f, 3.0f)->OnComplete(prompt);
    } else {
        prompt();
    }
}

// Content fades out in 0.2 s while the background turns black over 0.3 s. The close is tied to the
// background, the longer of the two, so the content is gone by then.
void UIGameOver::PlayHideAnimation() {
    if (engine::ui::CanvasGroup* content = contentCanvasGroup.get()) Corvane::UITweenCases::DOFade(content, 0.0f, 0.2f);
    engine::Ref<UIGameOver> self(this);
    auto closed = [self] {
        UIGameOver* page = self.get();
        if (!page) return;
        if (UIGamepadButton* focus = page->continueGamepadButton.get()) focus->SetFocus(false);
        Corvane::UIController::OnPageClosed(page);
    };
    BackgroundUI* background = dotsBackground ? dotsBackground->backgroundImage.get() : nullptr;
    if (background)
        Corvane::GraphicTweenCases::DOColor(background, engine::Color::black(), 0.3f)->OnComplete(closed);
    else
        closed();
}

void UIGameOver::Replay() {
    ButtonSound::Play();
    S().replayRequested.Invoke();
}

// A failed revive counts as giving up and raises the same event as the continue button, so the
// player is never left on the page without an outcome.
void UIGameOver::Revive(bool success) {
    if (success)
        S().revived.Invoke();
    else
        S().replayRequested.Invoke();
}

engine::Event<>& UIGameOver::ReplayRequested() { return S().replayRequested; }
engine::Event<>& UIGameOver::Revived() { return S().revived; }
