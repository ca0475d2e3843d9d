/*
 * Holds the settings and progress of one tween. A case is configured through chained setters,
 * started with StartTween and then driven by the update in TweensHolder.cpp: the delay first, then
 * state_ from 0 towards 1, then the completion handlers and the kill. Complete and MarkKilled only
 * set flags or queue the case; the holder does the finishing and the removal. Chaining needs a
 * case owned by a shared_ptr, since each setter returns one to itself.
 */
#include "framework/tween/TweenCase.hpp"

#include "engine/core/Log.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TweensHolder.hpp"

namespace Corvane {

TweenCase::TweenCase() : easeFunction_(Ease::GetFunction(Ease::Type::Linear)) {}

TweenCase::~TweenCase() = default;

TweenCasePtr TweenCase::Self() {
    TweenCasePtr self = weak_from_this().lock();
    if (!self) engine::Log::Error("[Tween]: A tween case must be made with std::make_shared to be started or chained.");
    return self;
}

TweenCasePtr TweenCase::SetDelay(float delay) {
    delay_ = delay;
    // The wait starts over, even when part of an earlier delay has already run.
    currentDelay_ = 0.0f;
    return Self();
}

TweenCasePtr TweenCase::SetDuration(float duration) {
    duration_ = duration;
    return Self();
}

TweenCasePtr TweenCase::SetUnscaledMode(bool isUnscaled) {
    isUnscaled_ = isUnscaled;
    return Self();
}

TweenCasePtr TweenCase::SetUpdateMethod(UpdateMethod updateMethod) {
    updateMethodIndex_ = int(updateMethod);
    return Self();
}

TweenCasePtr TweenCase::SetEasing(Ease::Type ease) {
    easeFunction_ = Ease::GetFunction(ease);
    return Self();
}

TweenCasePtr TweenCase::SetCurveEasing(engine::AnimationCurve curve) {
    easeFunction_ = std::make_shared<AnimationCurveEasingFunction>(std::move(curve));
    return Self();
}

TweenCasePtr TweenCase::SetCustomEasing(Ease::Function easeFunction) {
    if (easeFunction)
        easeFunction_ = std::move(easeFunction);
    else
        engine::Log::Error("[Tween]: SetCustomEasing was given no easing function; the case keeps its easing.");
    return Self();
}

TweenCasePtr TweenCase::OnComplete(SimpleCallback callback) {
    tweenCompleted_.push_back(std::move(callback));
    return Self();
}

TweenCasePtr TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    callbackData_.push_back(CallbackData{std::move(callback), t});
    return Self();
}

TweenCasePtr TweenCase::StartTween() {
    TweenCasePtr self = Self();
    if (self) Tween::AddTween(self);
    return self;
}

void TweenCase::MarkKilled() {
    // Keeps a case from being queued twice in the holder's killing list. The holder skips the
    // completion handlers of a case killed before it completed.
    if (isKilling_) return;
    isActive_ = false;
    isKilling_ = true;
    if (holder_) holder_->MarkForKilling(this);
}

TweenCasePtr TweenCase::Kill() {
    MarkKilled();
    return Self();
}

void TweenCase::Complete() {
    // The holder passes over paused cases, so the pause has to go for the completion to be carried
    // out on a later update.
    isPaused_ = false;
    state_ = 1.0f;
    isCompleted_ = true;
}

void TweenCase::Pause() { isPaused_ = true; }
void TweenCase::Resume() { isPaused_ = false; }
void TweenCase::Reset() { state_ = 0.0f; }

void TweenCase::UpdateState(float deltaTime) {
    // The step is capped at a whole run, not the state: a state already under way may pass 1.
    float step = deltaTime / duration_;
    if (!(step < 1.0f)) step = 1.0f;  // also for 0 / 0
    state_ += step;
    if (state_ >= 1.0f) {
        isCompleted_ = true;
        return;
    }
    for (size_t i = 0; i < callbackData_.size();) {
        if (callbackData_[i].t <= state_) {
            // Moved out and erased before the call, because the callback may add entries and
            // reallocate the vector. The index stays put, as the next entry slides into this
            // place.
            SimpleCallback callback = std::move(callbackData_[i].callback);
            callbackData_.erase(callbackData_.begin() + std::ptrdiff_t(i));
            if (callback) callback();
        } else {
            ++i;
        }
    }
}

void TweenCase::UpdateDelay(float deltaTime) { currentDelay_ += deltaTime; }

void TweenCase::InvokeCompleteEvent() {
    if (tweenCompleted_.empty()) return;
    // A copy: a handler may add handlers or drop the last reference to a captured object.
    std::vector<SimpleCallback> handlers = tweenCompleted_;
    for (auto& handler : handlers)
        if (handler) handler();
}

}  // namespace Corvane
