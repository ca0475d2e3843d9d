/*
 * Opens and closes the gift-code panel with a fade and passes the typed code to LoginManager. Open
 * and Exit both call Stop first, so an old fade or timed routine cannot disturb the new one, such
 * as a Closing that would hide a panel just reopened. The 兑换 button is disabled while a request
 * runs and enabled again when LoginManager reports its end.
 */
#include "online/giftcode/SDKUI.hpp"

#include "framework/audio/AudioController.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "online/login/LoginManager.hpp"

void SDKUI::Awake() {
    gameObject()->SetActive(false);
    if (SelfCanvasGroup) SelfCanvasGroup->gameObject()->SetActive(true);
    if (兑换Button) 兑换Button->onClick.Add(this, [this] { 兑换(); });
    if (LoginManager* login = LoginManager::instance())
        login->CDKRequestEnded.Add(this, [this] {
            if (兑换Button) 兑换Button->SetInteractable(true);
        });
}

void SDKUI::Stop() {
    if (fade_) fade_->Kill();
    fade_.reset();
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
}

void SDKUI::Open() {
    Stop();
    if (SelfCanvasGroup) {
        SelfCanvasGroup->alpha = 0.0f;
        // Input stays off until Opening has waited out the fade.
        SelfCanvasGroup->interactable = false;
    }
    gameObject()->SetActive(true);
    if (InputField) InputField->SetText("");
    if (SelfCanvasGroup) fade_ = Corvane::UITweenCases::DOFade(SelfCanvasGroup.get(), 1.0f, FadeSeconds);
    sequence_ = StartCoroutine(Opening());
}

engine::Routine SDKUI::Opening() {
    co_await engine::WaitForSecondsRealtime{FadeSeconds};
    if (SelfCanvasGroup) SelfCanvasGroup->interactable = true;
}

void SDKUI::Exit() {
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->buttonSound);
    Stop();
    if (!gameObject()->activeInHierarchy()) return;  // already hidden
    if (SelfCanvasGroup) {
        SelfCanvasGroup->interactable = false;
        fade_ = Corvane::UITweenCases::DOFade(SelfCanvasGroup.get(), 0.0f, FadeSeconds);
    }
    sequence_ = StartCoroutine(Closing());
}

engine::Routine SDKUI::Closing() {
    // The panel is hidden 0.1 seconds plus FadeSeconds after Exit, which leaves the fade time to
    // end.
    co_await engine::WaitForSecondsRealtime{0.1f};
    co_await engine::WaitForSecondsRealtime{FadeSeconds};
    gameObject()->SetActive(false);
}

void SDKUI::兑换() {
    LoginManager* login = LoginManager::instance();
    if (!login) return;
    login->ActivateVossikCDK(InputField ? InputField->text() : std::string());
    // Read after the call: if no request was started, the button stays usable.
    if (兑换Button) 兑换Button->SetInteractable(!login->cdkRequestRunning());
}
