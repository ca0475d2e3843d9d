#pragma once
// When a transition is tested: every frame, or when the current state reports that it finished.
enum class StateTransitionType : int {
    Independent = 0,
    OnFinish = 1,
};
