#pragma once
// The opening and closing sequence every camp panel shares. Opening: alpha 0 and not interactable, the
// content frames hidden, the panel shown, a fade to 1 over 0.25 s; after 0.25 s the `shown` step runs,
// the frames appear and the panel becomes interactable. Closing: not interactable, a fade to 0 over
// 0.25 s; after 0.1 s the frames hide, 0.25 s later the panel hides and the `hidden` step runs (the
// panels save the inventory there). Scaled time: the camp never pauses.
//
// Asking for one while the other runs drops the running one, so the last call decides the end state.
// The routines run on the owner component given to Open and Close; its object must be active (the
// panel's own object, or one above it).
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/tween/TweenCase.hpp"

class CampPanel {
public:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float FramesHideDelay = 0.1f;

    enum class State { Hidden, Opening, Open, Closing };

    // The panel: its object is shown and hidden, its group faded.
    engine::Ref<engine::ui::CanvasGroup> group;
    // Content shown only while the panel is fully open.
    std::vector<engine::Ref<engine::GameObject>> frames;

    // Hidden at once, without a sequence (the panel's first activation).
    void HideNow();
    void Open(engine::Component& owner, std::function<void()> shown = {});
    void Close(engine::Component& owner, std::function<void()> hidden = {});

    State state() const { return state_; }

private:
    void Stop();
    void SetFrames(bool active) const;
    engine::Routine Opening(std::function<void()> shown);
    engine::Routine Closing(std::function<void()> hidden);

    State state_ = State::Hidden;
    engine::Ref<engine::Component> owner_;
    engine::RoutineHandle sequence_;
    Corvane::TweenCasePtr fade_;
};
