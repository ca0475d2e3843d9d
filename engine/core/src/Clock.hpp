#pragma once
// The time keeper's state: advanced by the frame loop, read through Time, stamped by scene loads.
#include <cstdint>

namespace engine::detail {

struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0;
    double delta = 0, unscaledDelta = 0;
    double fixedDelta = 0.02, fixedTime = 0, accumulator = 0;
    double levelLoadTime = 0;
    double maximumDelta = 1.0 / 3.0;
    float timeScale = 1.0f;
    int frameCount = 0;
    int64_t fixedSteps = 0;
    bool inFixed = false;
};

TimeState& Clock();
void SetLevelLoadNow();
void ResetTime();

}  // namespace engine::detail
