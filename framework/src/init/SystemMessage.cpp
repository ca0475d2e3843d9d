/*
 * Shows short messages that fade out and a busy panel with a turning icon. The static calls go to
 * one live instance, the first to wake. The two panels exclude each other: a message is dropped
 * while the busy panel is up, and opening the busy panel hides the message. One tween handle holds
 * either the waiting delay or the fade, so killing it stops whichever is running.
 */
#include "framework/init/SystemMessage.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TweenExtensions.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "framework/ui/UIUtils.hpp"

namespace Corvane {
namespace {

engine::Ref<SystemMessage>& Live() {
    static engine::Ref<SystemMessage> live;
    static const bool hooked = (engine::Loop::AddResetHook([] { SystemMessage::Reset(); }), true);
    (void)hooked;
    return live;
}

// The icon takes 7.2 seconds for a full turn.
constexpr float kIconDegreesPerSecond = -50.0f;

}  // namespace

SystemMessage* SystemMessage::floatingMessage() { return Live().get(); }
void SystemMessage::Reset() { Live().reset(); }

void SystemMessage::Awake() {
    // A second instance returns before any set-up, and the static calls never reach it.
    if (Live()) return;
    Live() = this;

    UIUtils::MatchSize(GetComponent<engine::ui::CanvasScaler>());
    // The group sits on the message panel, so a faded message never hides the busy panel.
    if (messagePanelRectTransform)
        messagePanelCanvasGroup_ = messagePanelRectTransform->gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    // A click on the text ends the message early; the Ref covers a click that comes after this
    // object is gone.
    if (messageText) {
        engine::Ref<SystemMessage> self(this);
        messageText->gameObject()->GetOrAddComponent<engine::ui::EventTrigger>()->Add(
            engine::ui::EventTriggerType::PointerClick, [self](engine::ui::BaseEventData&) {
                if (self) self->OnPanelClick();
            });
    }
    // Both panels start hidden, whatever state the prefab was saved in.
    if (loadingPanelObject) loadingPanelObject->SetActive(false);
    SetMessagePanelActive(false);
}

void SystemMessage::Update() {
    if (!isLoadingActive_ || !loadingIconRectTransform) return;
    loadingIconRectTransform->Rotate(engine::Vector3(0.0f, 0.0f, kIconDegreesPerSecond * engine::Time::deltaTime()));
}

void SystemMessage::ShowMessage(const std::string& message, float duration) {
    SystemMessage* live = floatingMessage();
    if (!live) {
        // The text still goes to the log, so it isn't lost when there is nothing to show it.
        engine::Log::Info("[System Message]: " + message);
        engine::Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    // The message is dropped, not queued for later.
    if (live->LoadingPanelShown()) return;
    live->Show(message, duration);
}

void SystemMessage::Show(const std::string& message, float duration) {
    // Otherwise the timer of the previous message would fade this one out too early.
    TweenExtensions::KillActive(animationTweenCase_);
    if (messageText) messageText->SetText(message);
    SetMessagePanelActive(true);
    // An earlier fade leaves the alpha at or near 0, so it has to be set back.
    if (messagePanelCanvasGroup_) messagePanelCanvasGroup_->alpha = 1.0f;
    engine::Ref<SystemMessage> self(this);
    // A delay of 0 or less runs the callback (which starts the fade) before DelayedCall returns nothing.
    TweenCasePtr delay = Tween::DelayedCall(
        this, duration,
        [self] {
            if (self) self->FadeOut(0.5f);
        },
        true);
    // With no delay, FadeOut has already stored its fade in the handle; writing the empty result
    // over it would leave a running fade that nothing can kill.
    if (delay) animationTweenCase_ = delay;
}

void SystemMessage::OnPanelClick() {
    // Stops the waiting delay or a fade under way, so just the quicker 0.3 s fade runs, against
    // 0.5 s after a timeout.
    TweenExtensions::KillActive(animationTweenCase_);
    FadeOut(0.3f);
}

void SystemMessage::FadeOut(float duration) {
    // Without a canvas group there is nothing to fade, so the panel goes at once.
    if (!messagePanelCanvasGroup_) {
        SetMessagePanelActive(false);
        return;
    }
    engine::Ref<SystemMessage> self(this);
    animationTweenCase_ = UITweenCases::DOFade(messagePanelCanvasGroup_.get(), 0.0f, duration, 0.0f, true)
                              ->SetEasing(Ease::Type::CircOut)
                              ->OnComplete([self] {
                                  if (self) self->SetMessagePanelActive(false);
                              });
}

void SystemMessage::ShowLoadingPanel() {
    SystemMessage* live = floatingMessage();
    if (!live || live->LoadingPanelShown()) return;
    // A leftover delay or fade would otherwise go on working on a message panel that is already
    // hidden.
    TweenExtensions::KillActive(live->animationTweenCase_);
    live->SetMessagePanelActive(false);
    // Update turns the icon only while this flag is set.
    live->isLoadingActive_ = true;
    if (live->loadingPanelObject) live->loadingPanelObject->SetActive(true);
}

void SystemMessage::ChangeLoadingMessage(const std::string& message) {
    SystemMessage* live = floatingMessage();
    if (live && live->loadingStatusText) live->loadingStatusText->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
    SystemMessage* live = floatingMessage();
    if (!live) return;
    // The message hidden by ShowLoadingPanel isn't brought back.
    live->isLoadingActive_ = false;
    if (live->loadingPanelObject) live->loadingPanelObject->SetActive(false);
}

void SystemMessage::SetMessagePanelActive(bool active) {
    if (messagePanelRectTransform) messagePanelRectTransform->gameObject()->SetActive(active);
}

// Asks the panel object and not isLoadingActive_, so without a panel object messages are still let
// through.
bool SystemMessage::LoadingPanelShown() const { return loadingPanelObject && loadingPanelObject->activeSelf(); }

}  // namespace Corvane
