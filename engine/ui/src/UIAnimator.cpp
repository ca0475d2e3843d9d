/*
 * Plays clips by trigger name on its own object. Triggers queue up until Update, which starts at
 * most one state a frame or else advances the running clip. Play can also be called directly and
 * bypasses the queue.
 */
#include "engine/ui/UIAnimator.hpp"

#include <algorithm>
#include <map>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

const UIAnimator::State* UIAnimator::Find(const std::string& trigger) const {
    for (auto& s : states)
        if (s.trigger == trigger) return &s;
    return nullptr;
}

void UIAnimator::SetTrigger(const std::string& trigger) {
    if (std::find(pending_.begin(), pending_.end(), trigger) == pending_.end()) pending_.push_back(trigger);
}

void UIAnimator::ResetTrigger(const std::string& trigger) { std::erase(pending_, trigger); }

bool UIAnimator::Play(const std::string& trigger) {
    const State* s = Find(trigger);
    // On failure whatever was playing goes on untouched.
    if (!s || !s->clip) return false;
    current_ = trigger;
    time_ = 0;
    playing_ = true;
    s->clip->Sample(gameObject(), 0);
    return true;
}

void UIAnimator::Update() {
    // The latest trigger that names a state wins; the others are spent with it.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (Find(*it)) {
            // Copied because clearing the queue destroys the string the iterator points to.
            std::string t = *it;
            pending_.clear();
            Play(t);
            // Play has already sampled time 0, so the new clip starts advancing next frame.
            return;
        }
    if (!playing_) return;
    const State* s = Find(current_);
    if (!s || !s->clip) {
        playing_ = false;
        return;
    }
    time_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    float len = s->clip->length();
    // A looping clip of length 0 takes the one-shot path below, as fmod by 0 gives NaN. Otherwise
    // time wraps: 5 seconds into a 2 second clip samples at 1.
    if (s->clip->loop && len > 0) {
        s->clip->Sample(gameObject(), std::fmod(time_, len));
        return;
    }
    s->clip->Sample(gameObject(), std::min(time_, len));
    if (time_ >= len) {
        // Cleared before the event, so a listener that calls Play starts a state that stays
        // running. The name is copied because that call overwrites current_.
        playing_ = false;
        std::string done = current_;
        finished.Invoke(done);
    }
}

}  // namespace engine::ui
