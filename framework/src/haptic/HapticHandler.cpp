#include "framework/haptic/HapticHandler.hpp"

#include "engine/core/Time.hpp"
#include "framework/haptic/Haptic.hpp"

namespace Corvane {

void HapticHandler::Play() {
    if (!advancedSettings) {
        Haptic::Play(duration, intensity);
        return;
    }
    const float now = engine::Time::timeSinceLevelLoad();
    if (now - lastPlayedTime < minDelay) return;
    lastPlayedTime = now;
    if (!dynamicIntensity) {
        Haptic::Play(duration, intensity);
        return;
    }
    ++currentIntensityStep;
    if (now > lastIntensityStepTime) currentIntensityStep = 0;
    lastIntensityStepTime = now + intensityResetTime;
    const float t = intensitySteps > 0 ? float(currentIntensityStep) / float(intensitySteps) : 1.0f;
    Haptic::Play(duration, intensityRange.Lerp(t));
}

}  // namespace Corvane
