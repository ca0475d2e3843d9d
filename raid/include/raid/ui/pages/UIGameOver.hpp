#pragma once
// The template's game-over page: a revive button (a rewarded video or a price) and, after three
// seconds, a continue prompt that replays the level. Its outcomes are raised as events the level flow
// answers; the page itself ends nothing. On the raid road it is never shown: death ends the raid.
#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ui/UIPage.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/ui/pages/RewardedVideoButton.hpp"
#include "raid/ui/widgets/DotsBackground.hpp"

class UIGameOver : public Corvane::UIPage {
public:
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Button sound, then ReplayRequested.
    void Replay();
    // The revive button's outcome: Revived when earned, else ReplayRequested.
    void Revive(bool success);

    static engine::Event<>& ReplayRequested();
    static engine::Event<>& Revived();

    // Editor fields.
    engine::Ref<DotsBackground> dotsBackground;
    engine::Ref<engine::ui::CanvasGroup> contentCanvasGroup;
    engine::Ref<RewardedVideoButton> reviveButton;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<UIGamepadButton> continueGamepadButton;
    engine::Ref<engine::ui::Text> continueText;
};
