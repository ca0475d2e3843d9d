/*
 * Reads and adjusts one shared clock record, which is also reachable through detail::Clock. While
 * `inFixed` is set, the scaled time and both delta getters answer with fixed-step values, so the
 * same gameplay code works in either kind of update.
 */
#include "engine/core/Time.hpp"

#include <algorithm>

#include "Clock.hpp"

namespace engine {
namespace {
detail::TimeState& C() { return detail::Clock(); }
}  // namespace

float Time::deltaTime() { return float(C().inFixed ? C().fixedDelta : C().delta); }
float Time::unscaledDeltaTime() { return float(C().inFixed ? C().fixedDelta : C().unscaledDelta); }
float Time::time() { return float(C().inFixed ? C().fixedTime : C().time); }
// Deadlines should use the double: past 131072 seconds, about 36 hours, neighboring floats are
// 1/64 second apart.
double Time::timeAsDouble() { return C().inFixed ? C().fixedTime : C().time; }
float Time::unscaledTime() { return float(C().unscaledTime); }
float Time::fixedDeltaTime() { return float(C().fixedDelta); }
// The lower bound keeps the step above zero for zero or negative input.
void Time::SetFixedDeltaTime(float s) { C().fixedDelta = std::max(0.0001, double(s)); }
float Time::fixedUnscaledDeltaTime() { return float(C().fixedDelta); }
float Time::fixedTime() { return float(C().fixedTime); }
float Time::realtimeSinceStartup() { return float(C().realtime); }
double Time::realtimeSinceStartupAsDouble() { return C().realtime; }
float Time::timeScale() { return C().timeScale; }
// Zero is allowed; negative scales become zero.
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
int Time::frameCount() { return C().frameCount; }
float Time::timeSinceLevelLoad() { return float(timeAsDouble() - C().levelLoadTime); }
float Time::maximumDeltaTime() { return float(C().maximumDelta); }
void Time::SetMaximumDeltaTime(float s) { C().maximumDelta = std::max(0.001, double(s)); }
bool Time::inFixedTimeStep() { return C().inFixed; }
int64_t Time::fixedStepCount() { return C().fixedSteps; }

namespace detail {
TimeState& Clock() {
    static TimeState t;
    return t;
}
void SetLevelLoadNow() { Clock().levelLoadTime = Clock().time; }
// Also undoes changed settings such as the time scale and the fixed step.
void ResetTime() { Clock() = TimeState{}; }
}  // namespace detail

}  // namespace engine
