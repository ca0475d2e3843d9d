/*
 * Runs the tweens of one update phase from a slot array whose live cases are packed at the front.
 * A kill only queues a case; the end of Update empties its slot, and the next Update or AddTween
 * closes the gaps before relying on the packing. Removed cases are parked in retired_ until no
 * update is running, because the loop and the killing list work with raw pointers.
 */
#include "framework/tween/TweensHolder.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Corvane {

TweensHolder::TweensHolder(UpdateMethod updateMethod, int capacity)
    : tweens_(size_t(capacity > 0 ? capacity : 0)), updateMethod_(updateMethod) {}

TweensHolder::~TweensHolder() { Clear(0); }

void TweensHolder::AddTween(const TweenCasePtr& tweenCase) {
    // A case that still has a holder is ignored, so it cannot sit in two slots, nor be restarted
    // until its removal is done.
    if (!tweenCase || tweenCase->holder_) return;
    if (tweensCount_ >= int(tweens_.size())) {
        tweens_.resize(tweens_.size() + kGrowStep);
        // The same words for every phase: the message names the array as the game always has.
        engine::Log::Warning("[Tween]: The amount of the tweens (update) was adjusted. Current size - " +
                             std::to_string(tweens_.size()) +
                             ". Change the default amount to prevent performance leak!");
    }
    // The new case goes into slot tweensCount_, which is sure to be the first free one only when
    // no gaps are left below it.
    if (requiresActiveReorganization_) ReorganizeUpdateActiveTweens();

    TweenCase* c = tweenCase.get();
    c->isActive_ = true;
    c->isKilling_ = false;
    c->holder_ = this;
    c->activeId_ = maxActiveLookupID_ = tweensCount_;
    tweens_[size_t(tweensCount_)] = tweenCase;
    hasActiveTweens_ = true;
    ++tweensCount_;
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
    if (!hasActiveTweens_) return;
    if (requiresActiveReorganization_) ReorganizeUpdateActiveTweens();

    // While this is above zero, Clear keeps the cases it drops in retired_, so the raw pointer
    // used in the loop stays valid through callbacks.
    ++updating_;
    // The count is read on every pass: cases started by callbacks run in this same update.
    for (int i = 0; i < tweensCount_; ++i) {
        TweenCase* c = tweens_[size_t(i)].get();
        if (!c) continue;
        // A case that fails validation is killed without its completion handlers.
        if (!c->Validate()) {
            c->MarkKilled();
            continue;
        }
        if (!c->isActive_ || c->isPaused_) continue;

        float step;
        if (c->isUnscaled_) {
            step = unscaledDeltaTime;
        } else {
            if (engine::Time::timeScale() == 0.0f) continue;  // a paused game holds scaled cases, completion too
            step = deltaTime;
        }
        // Time beyond the delay is not carried over. With a delay of 0.25 and steps of 0.1 the
        // wait reads 0.1, 0.2, 0.3, and the fourth step is the first to move the state.
        if (c->delay_ > 0.0f && c->delay_ > c->currentDelay_) {
            c->UpdateDelay(step);
        } else {
            c->UpdateState(step);
            c->Invoke(step);
        }
        // A callback may have killed the case, or cleared this holder, in the meantime.
        if (c->isCompleted_ && !c->isKilling_ && c->holder_ == this) {
            // The case's own finish comes before the handlers, so they see its result; the kill
            // comes last, as a killed case would have been skipped above.
            c->DefaultComplete();
            c->InvokeCompleteEvent();
            c->MarkKilled();
        }
    }
    --updating_;

    for (size_t k = killingTweens_.size(); k-- > 0;) RemoveActiveTween(killingTweens_[k]);
    killingTweens_.clear();
    if (updating_ == 0) retired_.clear();
}

void TweensHolder::MarkForKilling(TweenCase* tweenCase) {
    if (tweenCase && tweenCase->holder_ == this) killingTweens_.push_back(tweenCase);
}

void TweensHolder::RemoveActiveTween(TweenCase* tweenCase) {
    const int id = tweenCase->activeId_;
    if (tweenCase->holder_ != this || id < 0 || id >= int(tweens_.size()) || tweens_[size_t(id)].get() != tweenCase)
        return;
    tweenCase->activeId_ = -1;
    tweenCase->holder_ = nullptr;
    requiresActiveReorganization_ = true;
    // Remembers the lowest gap, since nothing below it has to move.
    if (reorganizeFromID_ == -1 || id < reorganizeFromID_) reorganizeFromID_ = id;
    // Kept until the pass is over: freeing it may free what later entries of the killing list point at.
    retired_.push_back(std::move(tweens_[size_t(id)]));
    --tweensCount_;
    hasActiveTweens_ = tweensCount_ > 0;
}

// Shifts live cases down over the gaps, keeping their order. For slots A, -, C, -, E the lowest
// gap is 1 and the old maximum 4: C moves to 2 - 1 = 1, slot 3 raises holes to 2, and E moves to 4
// - 2 = 2, which becomes the new maximum.
void TweensHolder::ReorganizeUpdateActiveTweens() {
    if (tweensCount_ <= 0) {
        maxActiveLookupID_ = -1;
        reorganizeFromID_ = -1;
        requiresActiveReorganization_ = false;
        return;
    }
    // The only gap is the last used slot, so there is nothing to shift.
    if (reorganizeFromID_ == maxActiveLookupID_) {
        maxActiveLookupID_ = reorganizeFromID_ - 1;
        reorganizeFromID_ = -1;
        requiresActiveReorganization_ = false;
        return;
    }
    const int oldMax = maxActiveLookupID_;
    int holes = 1;
    maxActiveLookupID_ = reorganizeFromID_ - 1;
    for (int i = reorganizeFromID_ + 1; i <= oldMax; ++i) {
        TweenCasePtr& slot = tweens_[size_t(i)];
        if (!slot) {
            ++holes;
            continue;
        }
        const int to = i - holes;
        slot->activeId_ = to;
        maxActiveLookupID_ = to;
        tweens_[size_t(to)] = std::move(slot);
    }
    reorganizeFromID_ = -1;
    requiresActiveReorganization_ = false;
}

void TweensHolder::PauseAll() {
    for (auto& c : tweens_)
        if (c) c->isPaused_ = true;
}

void TweensHolder::ResumeAll() {
    for (auto& c : tweens_)
        if (c) c->isPaused_ = false;
}

// The slots stay filled until the end of the next Update; only flags and the killing list change
// here.
void TweensHolder::KillAll() {
    for (auto& c : tweens_)
        if (c) c->MarkKilled();
}

// Drops every case at once, without completion handlers. A negative capacity keeps the present
// array size.
void TweensHolder::Clear(int capacity) {
    for (auto& c : tweens_) {
        if (!c) continue;
        c->activeId_ = -1;
        c->holder_ = nullptr;
        c->isActive_ = false;
        retired_.push_back(std::move(c));
    }
    tweens_.assign(capacity >= 0 ? size_t(capacity) : tweens_.size(), nullptr);
    tweensCount_ = 0;
    hasActiveTweens_ = false;
    requiresActiveReorganization_ = false;
    reorganizeFromID_ = -1;
    maxActiveLookupID_ = -1;
    killingTweens_.clear();
    if (updating_ == 0) retired_.clear();
}

}  // namespace Corvane
