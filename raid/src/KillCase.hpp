#pragma once
// Ends a held tween case without its completion and lets go of it.
#include "framework/tween/TweenCase.hpp"

inline void KillCase(Corvane::TweenCasePtr& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}
