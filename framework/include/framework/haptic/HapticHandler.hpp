#pragma once
// How an editor-configured component asks for one vibration: its duration and intensity, and
// optionally a minimum delay between plays and an intensity that climbs with quick repeats.
#include <limits>

#include "framework/core/DuoTypes.hpp"

namespace Corvane {

struct HapticHandler {
    // Nothing within minDelay seconds (since the scene was loaded) of the last play, with advanced
    // settings.
    void Play();

    float duration = 0.1f;
    float intensity = 0.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicIntensity = false;
    DuoFloat intensityRange{0.2f, 1.0f};
    int intensitySteps = 10;
    float intensityResetTime = 1.0f;

    float lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentIntensityStep = 0;
    float lastIntensityStepTime = 0.0f;
};

}  // namespace Corvane
