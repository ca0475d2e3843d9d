#pragma once
// The Android back end over the engine's vibrator: amplitude-aware one-shots and waveforms from API 26
// on, the plain calls before that (or when those fail).
#include <cstdint>
#include <map>
#include <vector>

#include "framework/haptic/BaseHapticWrapper.hpp"

namespace Corvane {

// A pattern converted for the platform: milliseconds per segment and 0..255 per segment.
struct AndroidHapticPattern {
    std::vector<int64_t> Pattern;
    std::vector<int32_t> Amplitudes;
};

class AndroidHapticWrapper final : public BaseHapticWrapper {
public:
    void Init() override;
    void Play(float duration, float intensity) override;
    void Play(const std::string& patternID) override;
    // The first registration of an ID stays.
    void RegisterPattern(const HapticPattern& pattern) override;

    // Intensity (clamped to 0..1) as 1..255.
    static int32_t Amplitude(float intensity);
    // Events laid end to end, with silent pauses where an event starts after the one before has ended.
    static AndroidHapticPattern Convert(const HapticPattern& pattern);
    // The plain API reads a pattern as off, on, off, ...: the segments merged by state, starting with
    // the off time (0 when the pattern begins with a step).
    static std::vector<int64_t> LegacyTimings(const AndroidHapticPattern& pattern);

    const AndroidHapticPattern* registeredPattern(const std::string& patternID) const;
    bool hasVibrationService() const { return vibrationService_; }
    int sdkVersion() const { return sdkVersion_; }

private:
    std::map<int32_t, AndroidHapticPattern> registeredPatterns_;
    bool vibrationService_ = false;
    int sdkVersion_ = 0;
};

}  // namespace Corvane
