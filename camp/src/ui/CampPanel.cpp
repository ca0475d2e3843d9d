/*
 * Fades a canvas group in and out and switches extra frames along with it, moving through Hidden,
 * Opening, Open and Closing. Open and Close both stop the running fade and coroutine first, so one
 * sequence at a time drives the state. Callbacks run when a fade ends: `shown` before the group
 * accepts input, `hidden` with the state already Hidden.
 */
#include "camp/ui/CampPanel.hpp"

#include "framework/tween/UITweenCases.hpp"

void CampPanel::Stop() {
    // The coroutine runs on the component that started it and has to be stopped there, hence
    // owner_.
    if (engine::Component* owner = owner_.get(); owner && sequence_) owner->StopCoroutine(sequence_);
    sequence_ = {};
    if (fade_) fade_->Kill();
    fade_.reset();
}

void CampPanel::SetFrames(bool active) const {
    for (const auto& frame : frames)
        if (engine::GameObject* go = frame.get()) go->SetActive(active);
}

void CampPanel::HideNow() {
    Stop();
    if (engine::ui::CanvasGroup* g = group.get()) {
        g->alpha = 0.0f;
        g->interactable = false;
        g->gameObject()->SetActive(false);
    }
    SetFrames(false);
    state_ = State::Hidden;
}

void CampPanel::Open(engine::Component& owner, std::function<void()> shown) {
    Stop();
    engine::ui::CanvasGroup* g = group.get();
    if (!g) return;
    g->alpha = 0.0f;
    g->interactable = false;
    SetFrames(false);
    g->gameObject()->SetActive(true);
    state_ = State::Opening;
    owner_ = &owner;
    fade_ = Corvane::UITweenCases::DOFade(g, 1.0f, FadeSeconds);
    sequence_ = owner.StartCoroutine(Opening(std::move(shown)));
}

engine::Routine CampPanel::Opening(std::function<void()> shown) {
    co_await engine::WaitForSeconds{FadeSeconds};
    fade_.reset();
    engine::ui::CanvasGroup* g = group.get();
    if (g) g->alpha = 1.0f;
    if (shown) shown();
    SetFrames(true);
    if (g) g->interactable = true;
    state_ = State::Open;
    sequence_ = {};
}

void CampPanel::Close(engine::Component& owner, std::function<void()> hidden) {
    engine::ui::CanvasGroup* g = group.get();
    // Repeated closing is ignored, so `hidden` runs once. Closing during Opening is allowed and
    // drops the pending `shown`.
    if (!g || state_ == State::Hidden || state_ == State::Closing) return;
    Stop();
    g->interactable = false;
    state_ = State::Closing;
    owner_ = &owner;
    fade_ = Corvane::UITweenCases::DOFade(g, 0.0f, FadeSeconds);
    sequence_ = owner.StartCoroutine(Closing(std::move(hidden)));
}

engine::Routine CampPanel::Closing(std::function<void()> hidden) {
    co_await engine::WaitForSeconds{FramesHideDelay};
    SetFrames(false);
    co_await engine::WaitForSeconds{FadeSeconds};
    fade_.reset();
    state_ = State::Hidden;
    // Cleared before the callback, so an Open called from it does not stop this routine.
    sequence_ = {};
    // Before the panel hides: hiding may stop this very routine when the owner is the panel.
    if (hidden) hidden();
    // The callback may have reopened the panel; the state is then Opening and the group must stay
    // active.
    if (engine::ui::CanvasGroup* g = group.get(); g && state_ == State::Hidden) {
        g->alpha = 0.0f;
        g->gameObject()->SetActive(false);
    }
}
