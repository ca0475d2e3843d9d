/*
 * Turns durations and haptic patterns into Android vibration calls. Patterns are converted once,
 * when registered, and kept under the hash of their ID for Play to look up. From API 26 on, Play
 * first tries the call with amplitudes; on older systems, or if that call returns false, it uses
 * plain on/off vibration. Init empties the stored patterns, so they have to be registered after
 * it.
 */
#include "framework/haptic/AndroidHapticWrapper.hpp"

#include <algorithm>

#include "engine/device/DeviceSettings.hpp"
#include "engine/device/Vibrator.hpp"
#include "framework/core/NameHash.hpp"

namespace Corvane {
namespace {

constexpr int kAmplitudeApi = 26;  // Android 8.0

// Seconds to whole milliseconds, in single precision as the platform call is fed.
int64_t Milliseconds(float seconds) { return int64_t(seconds * 1000.0f); }

}  // namespace

// Maps 0..1 to 1..255, so 0.5 gives 128. Even intensity 0 gives 1, because amplitude 0 marks a
// pause in a pattern.
int32_t AndroidHapticWrapper::Amplitude(float intensity) {
    return int32_t(std::clamp(intensity, 0.0f, 1.0f) * 254.0f + 1.0f);
}

// Fills the time between events with silent segments. An event at 0 s for 0.25 s and one at 0.5 s
// for 0.125 s give 250, 250, 125 ms, the middle one at amplitude 0. Events are taken in list
// order, and one that starts before the previous end is appended without a pause.
AndroidHapticPattern AndroidHapticWrapper::Convert(const HapticPattern& pattern) {
    AndroidHapticPattern out;
    float end = 0.0f;
    for (const HapticEvent& e : pattern.Pattern) {
        if (e.StartTime > end) {
            out.Pattern.push_back(Milliseconds(e.StartTime - end));
            out.Amplitudes.push_back(0);
        }
        out.Pattern.push_back(Milliseconds(e.Duration));
        out.Amplitudes.push_back(Amplitude(e.Intensity));
        end = e.StartTime + e.Duration;
    }
    return out;
}

// Merges neighbouring segments of the same state, since the old call knows no strength. Segments
// 250, 250, 125 with amplitudes 255, 0, 128 give 0, 250, 250, 125; the leading 0 is the empty off
// time. A segment without an amplitude counts as off.
std::vector<int64_t> AndroidHapticWrapper::LegacyTimings(const AndroidHapticPattern& pattern) {
    std::vector<int64_t> timings{0};  // off, on, off, ...
    bool on = false;
    for (size_t i = 0; i < pattern.Pattern.size(); ++i) {
        const bool segmentOn = i < pattern.Amplitudes.size() && pattern.Amplitudes[i] > 0;
        if (segmentOn != on) {
            timings.push_back(0);
            on = segmentOn;
        }
        timings.back() += pattern.Pattern[i];
    }
    return timings;
}

void AndroidHapticWrapper::Init() {
    registeredPatterns_.clear();
    Try(
        [this] {
            vibrationService_ = true;
            sdkVersion_ = engine::DeviceSettings::Current().androidSdkVersion;
        },
        "Failed to Initialize haptic module!");
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    const int32_t key = NameHash(pattern.ID);
    // The first pattern under a key stays; later ones with the same ID are ignored.
    if (registeredPatterns_.count(key)) return;
    registeredPatterns_.emplace(key, Convert(pattern));
}

const AndroidHapticPattern* AndroidHapticWrapper::registeredPattern(const std::string& patternID) const {
    auto it = registeredPatterns_.find(NameHash(patternID));
    return it == registeredPatterns_.end() ? nullptr : &it->second;
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    if (!vibrationService_) return;
    Try(
        [&] {
            const int64_t ms = Milliseconds(duration);
            if (sdkVersion_ >= kAmplitudeApi && engine::Vibrator::VibrateOneShot(ms, Amplitude(intensity))) return;
            engine::Vibrator::Vibrate(ms);
        },
        "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(const std::string& patternID) {
    const AndroidHapticPattern* pattern = registeredPattern(patternID);
    if (!pattern || !vibrationService_) return;
    Try(
        [&] {
            if (sdkVersion_ >= kAmplitudeApi &&
                engine::Vibrator::VibrateWaveform(pattern->Pattern, {pattern->Amplitudes.begin(), pattern->Amplitudes.end()},
                                                  -1))
                return;
            engine::Vibrator::Vibrate(LegacyTimings(*pattern), -1);
        },
        "Failed to play pattern with ID: " + patternID + "!");
}

}  // namespace Corvane
