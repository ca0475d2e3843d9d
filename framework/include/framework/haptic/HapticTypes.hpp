#pragma once
// What a vibration request is made of: a one-shot preset, and patterns of timed steps.
#include <string>
#include <vector>

namespace Corvane {

// A one-shot: seconds and strength 0..1.
struct HapticData {
    float Duration = 0.05f;
    float Intensity = 0.0f;

    constexpr HapticData() = default;
    constexpr HapticData(float duration, float intensity) : Duration(duration), Intensity(intensity) {}
};

// One step of a pattern; times in seconds from the pattern's start.
struct HapticEvent {
    float Intensity = 0.0f;
    float Sharpness = 0.0f;
    float StartTime = 0.0f;
    float Duration = 0.0f;
};

struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;
};

}  // namespace Corvane
