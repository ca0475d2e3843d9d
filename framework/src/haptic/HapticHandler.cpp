/*
 * Plays one configured haptic, directly or, with advanced settings, through a minimum delay
 * between plays and an intensity that can rise in steps.
 */
#include "framework/haptic/HapticHandler.hpp"

#include "engine/core/Time.hpp"
#include "framework/core/RepeatSteps.hpp"
#include "framework/haptic/Haptic.hpp"

namespace Corvane {

void HapticHandler::Play() {
    if (!advancedSettings) {
        Haptic::Play(duration, intensity);
        return;
    }
    const float now = engine::Time::timeSinceLevelLoad();
    if (!PassMinDelay(now, minDelay, lastPlayedTime)) return;
    // Reached only once the delay check has passed, so refused calls don't touch the step state.
    const float strength = dynamicIntensity ? NextRepeatStep(now, intensityResetTime, intensitySteps, intensityRange,
                                                             currentIntensityStep, lastIntensityStepTime)
                                            : intensity;
    Haptic::Play(duration, strength);
}

}  // namespace Corvane
