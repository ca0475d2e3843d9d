#pragma once
// A small stand-in for an animator on UI objects: named triggers start keyed clips (UIAnimationClip.hpp)
// that change properties of the object or its children over time.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/UIAnimationClip.hpp"

namespace engine::ui {

class UIAnimator : public Component {
public:
    void Update() override;

    struct State {
        std::string trigger;          // the trigger that starts it
        Ref<UIAnimationClip> clip;
    };
    std::vector<State> states;
    bool unscaledTime = false;
    Event<const std::string&> finished;  // a non-looping clip reached its end (trigger name)

    // The clip for this trigger starts on the next update (while the animator is enabled).
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Starts a state's clip now, from the beginning.
    bool Play(const std::string& trigger);
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

private:
    const State* Find(const std::string& trigger) const;
    std::vector<std::string> pending_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine::ui
