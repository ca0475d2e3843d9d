#pragma once
// The throttle and the climbing step that the editor-configured sound and vibration handlers share:
// quick repeats are held back within a minimum delay, and a run of repeats climbs a range step by step
// until a pause lets it start again.
#include "framework/core/DuoTypes.hpp"

namespace Corvane {

// True, noting `now`, when at least `minDelay` seconds have passed since `lastPlayedTime`.
inline bool PassMinDelay(float now, float minDelay, float& lastPlayedTime) {
    if (now - lastPlayedTime < minDelay) return false;
    lastPlayedTime = now;
    return true;
}

// One step further up `range`; back at its start once `now` is past `lastStepTime`, the end of the
// last run. The run then lasts `resetTime` seconds more. Saturates at the range's end.
inline float NextRepeatStep(float now, float resetTime, int steps, const DuoFloat& range, int& currentStep,
                            float& lastStepTime) {
    ++currentStep;
    if (now > lastStepTime) currentStep = 0;
    lastStepTime = now + resetTime;
    return range.Lerp(steps > 0 ? float(currentStep) / float(steps) : 1.0f);
}

}  // namespace Corvane
