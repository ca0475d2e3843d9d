#pragma once
// The player's general power on the menu: refreshed whenever the balance is updated, with a short
// highlight (arrow and a pushed scale) when the update asks for one.
#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"

class UIGeneralPowerIndicator : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void ShowImmediately();
    void Hide();
    // The power now (after 0.5 s when highlighting).
    void UpdateText(bool highlight);

    // Editor fields.
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> arrowImage;

private:
    void KillTweens();
    void WritePower();

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    Corvane::TweenCasePtr fadeTweenCase, delayTweenCase, scaleTweenCase;
    engine::ListenerId balanceListener = 0;
};
