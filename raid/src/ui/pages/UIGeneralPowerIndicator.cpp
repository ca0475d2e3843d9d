/*
 * Keeps a label showing the current general power and fades it in and out. While enabled it
 * listens to BalanceUpdated: a plain update rewrites the number at once, while a highlighted one
 * waits half a second, then shows an arrow and pulses the text. Fade, delay and pulse each have
 * their own stored tween, so a new one can cancel its predecessor without disturbing the others.
 */
#include "raid/ui/pages/UIGeneralPowerIndicator.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "raid/balance/BalanceController.hpp"

// The arrow starts hidden because only a highlighted update turns it on.
void UIGeneralPowerIndicator::Awake() {
    canvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    if (engine::ui::Image* arrow = arrowImage.get()) arrow->gameObject()->SetActive(false);
    UpdateText(false);
}

void UIGeneralPowerIndicator::OnEnable() {
    // Removing first keeps a single subscription even if this runs twice without OnDisable in
    // between; two would handle every update twice.
    BalanceController::BalanceUpdated().Remove(balanceListener);
    balanceListener = BalanceController::BalanceUpdated().Add(this, [this](bool highlight) { UpdateText(highlight); });
}

void UIGeneralPowerIndicator::OnDisable() {
    BalanceController::BalanceUpdated().Remove(balanceListener);
    balanceListener = 0;
}

void UIGeneralPowerIndicator::OnDestroy() { KillTweens(); }

// Loops over pointers to the members, so the reset clears the fields themselves and not copies of
// them.
void UIGeneralPowerIndicator::KillTweens() {
    for (Corvane::TweenCasePtr* tween : {&fadeTweenCase, &delayTweenCase, &scaleTweenCase}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void UIGeneralPowerIndicator::WritePower() {
    if (engine::ui::Text* t = text.get()) t->SetText(std::to_string(BalanceController::CurrentGeneralPower()));
}

void UIGeneralPowerIndicator::Show() {
    WritePower();
    gameObject()->SetActive(true);
    // Stops a fade-out still in progress, which would otherwise pull the alpha down against this
    // one.
    if (fadeTweenCase) fadeTweenCase->Kill();
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) fadeTweenCase = Corvane::UITweenCases::DOFade(group, 1.0f, 0.3f);
}

// Jumps to full alpha with no tween. The running fade still has to be killed, or it would
// overwrite the value on its next step.
void UIGeneralPowerIndicator::ShowImmediately() {
    WritePower();
    gameObject()->SetActive(true);
    if (fadeTweenCase) fadeTweenCase->Kill();
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = 1.0f;
}

// The object stays active until the fade ends, since deactivating it first would make it vanish
// with no fade. Without a group there is nothing to fade, so it is switched off directly.
void UIGeneralPowerIndicator::Hide() {
    if (fadeTweenCase) fadeTweenCase->Kill();
    engine::ui::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<UIGeneralPowerIndicator> self(this);
    fadeTweenCase = Corvane::UITweenCases::DOFade(group, 0.0f, 0.3f)->OnComplete([self] {
        if (UIGeneralPowerIndicator* indicator = self.get()) indicator->gameObject()->SetActive(false);
    });
}

void UIGeneralPowerIndicator::UpdateText(bool highlight) {
    if (!highlight) {
        WritePower();
        return;
    }
    // Highlights that arrive within the 0.5 s delay replace each other, so a burst of updates
    // gives one pulse with the latest number.
    if (delayTweenCase) delayTweenCase->Kill();
    engine::Ref<UIGeneralPowerIndicator> self(this);
    delayTweenCase = Corvane::Tween::DelayedCall(gameObject(), 0.5f, [self] {
        UIGeneralPowerIndicator* indicator = self.get();
        if (!indicator) return;
        indicator->WritePower();
        engine::ui::Text* t = indicator->text.get();
        // The arrow is switched off only when the text's pulse completes, so without a text it
        // must not be switched on.
        if (!t) return;
        if (engine::ui::Image* arrow = indicator->arrowImage.get()) arrow->gameObject()->SetActive(true);
        if (indicator->scaleTweenCase) indicator->scaleTweenCase->Kill();
        indicator->scaleTweenCase =
            Corvane::TransformTweenCases::DOPushScale(t->transform(), 1.3f, 1.0f, 0.6f, 0.4f,
                                                      Corvane::Ease::Type::SineIn, Corvane::Ease::Type::SineOut)
                ->OnComplete([self] {
                    if (UIGeneralPowerIndicator* i = self.get())
                        if (engine::ui::Image* arrow = i->arrowImage.get()) arrow->gameObject()->SetActive(false);
                });
    });
}
