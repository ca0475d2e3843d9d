/*
 * Shows the confirmation dialog for leaving the raid, holding the raid pause from Open until the
 * closing fade has ended. Confirming asks GameOverUI for the forced exit ending, while cancelling
 * just closes. Open and Close each stop the running sequence first, then start a fade together
 * with a coroutine that waits as long and settles the state.
 */
#include "raid/ui/game/ExitUI.hpp"

#include "KillCase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "inventory/Feedback.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"
#include "raid/ui/game/RaidPause.hpp"

void ExitUI::Awake() {
    // An end that latched under the dialog (a death in the frame it opened) takes its place.
    GameOverUI::EndChanged().Add(this, [this](RaidEnd end) {
        // Closes silently, since no button was pressed for it.
        if (end != RaidEnd::None && IsOpen()) Close(false);
    });
}

void ExitUI::Start() {
    if (engine::GameObject* frame = Farme.get()) frame->SetActive(false);
    if (bound_) return;
    bound_ = true;
    if (engine::ui::Button* confirm = 确认Button.get()) confirm->onClick.Add(this, [this] { 退出(); });
    if (engine::ui::Button* cancel = 取消Button.get()) cancel->onClick.Add(this, [this] { Exit(); });
}

void ExitUI::OnDestroy() {
    StopSequence();
    // Covers a dialog destroyed before Closing could release its pause.
    RaidPause::Release(this);
}

void ExitUI::StopSequence() {
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
    KillCase(fade_);
}

void ExitUI::Open() {
    // Ignores a second request, and refuses to open once an end has been set.
    if (IsOpen() || !GameFunctionUI::TakesInput()) return;
    // If the dialog is still fading out, this stops Closing before it can hide the frame or
    // release the pause held again below.
    StopSequence();
    RaidPause::Hold(this);
    state_ = State::Opening;
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) {
        group->alpha = 0.0f;
        group->interactable = false;
    }
    if (engine::GameObject* frame = Farme.get()) frame->SetActive(true);
    feedback::PlaySound("buttonSound");
    sequence_ = StartCoroutine(Opening());
}

engine::Routine ExitUI::Opening() {
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get())
        fade_ = Corvane::UITweenCases::DOFade(group, 1.0f, FadeSeconds, 0.0f, true);
    co_await engine::WaitForSecondsRealtime{FadeSeconds};
    // Buttons stay dead until the fade in is over.
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = true;
    state_ = State::Open;
    sequence_ = {};
}

void ExitUI::Exit() {
    if (!IsOpen()) return;
    Close(true);
}

void ExitUI::退出() {
    // Confirmed once: the dialog starts closing at once, so a second press finds it closed.
    if (!IsOpen() || !GameFunctionUI::TakesInput()) return;
    if (GameOverUI* screen = GameOverUI::Instance()) screen->Open强制退出();
    // The end just requested may already have closed the dialog through the listener from Awake.
    // This check avoids a second close, yet still closes it when there is no end screen.
    if (IsOpen()) Close(false);
}

void ExitUI::Close(bool withSound) {
    if (withSound) feedback::PlaySound("buttonSound");
    StopSequence();
    state_ = State::Closing;
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) {
        group->interactable = false;
        fade_ = Corvane::UITweenCases::DOFade(group, 0.0f, FadeSeconds, 0.0f, true);
    }
    sequence_ = StartCoroutine(Closing());
}

engine::Routine ExitUI::Closing() {
    co_await engine::WaitForSecondsRealtime{FadeSeconds};
    if (engine::GameObject* frame = Farme.get()) frame->SetActive(false);
    state_ = State::Closed;
    sequence_ = {};
    // Only the dialog's own pause goes: an end screen that opened meanwhile keeps the raid stopped.
    RaidPause::Release(this);
}
