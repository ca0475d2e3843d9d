#pragma once
// The in-raid quit dialog. Open pauses the raid (its own RaidPause hold) and fades the dialog in;
// cancelling (Exit) fades it out and lets the raid run again; confirming (退出) opens the abandoned raid
// end, whose own pause keeps the raid stopped while the dialog closes. Nothing opens or confirms once a
// raid end is on screen, and an end that latches while the dialog is up closes it. The sequences run in
// real time.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "framework/tween/TweenCase.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

class ExitUI : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.25f;

    void Awake() override;  // closes itself when a raid end latches
    void Start() override;  // the dialog hidden, its buttons bound
    void OnDestroy() override;

    void Open();
    void Exit();
    void 退出();

    bool IsOpen() const { return state_ == State::Opening || state_ == State::Open; }

    engine::Ref<engine::GameObject> Farme;
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    engine::Ref<engine::ui::Button> 确认Button;
    engine::Ref<engine::ui::Button> 取消Button;

private:
    enum class State { Closed, Opening, Open, Closing };
    void Close(bool withSound);
    void StopSequence();
    engine::Routine Opening();
    engine::Routine Closing();

    State state_ = State::Closed;
    bool bound_ = false;
    engine::RoutineHandle sequence_;
    Corvane::TweenCasePtr fade_;
};
