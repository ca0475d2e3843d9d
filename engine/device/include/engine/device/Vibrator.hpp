#pragma once
// The phone's vibrator, as the platform offers it: the plain calls of every API level, the amplitude-aware
// one-shots and waveforms of Android 8.0 (API 26) and later, and cancel. Every request is recorded; while
// one plays, its amplitude is sent to the first connected gamepad's rumble motors.
//
// Calls that the platform would reject (bad arguments, the amplitude API below API 26) return false and
// log why; nothing is thrown. Without a vibrator every call does nothing and succeeds, as on a phone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Vibration {
    std::string call;               // "vibrate", "pattern", "oneShot" or "waveform"
    std::vector<int64_t> timings;   // milliseconds per segment
    std::vector<int> amplitudes;    // 0..255 per segment (255 where the call has no amplitude)
    int repeat = -1;                // index the waveform loops back to, -1 for once
    float startedAt = 0;            // real time
};

class Vibrator {
public:
    static constexpr int kDefaultAmplitude = -1;  // the device's own strength; played as 255

    static bool hasVibrator();
    static bool hasAmplitudeControl();  // API 26 and later

    // Any API level: on for `milliseconds`.
    static bool Vibrate(int64_t milliseconds);
    // Any API level: `pattern` alternates off and on times, starting with off.
    static bool Vibrate(const std::vector<int64_t>& pattern, int repeat);
    // API 26+: `amplitude` 1..255 or kDefaultAmplitude.
    static bool VibrateOneShot(int64_t milliseconds, int amplitude);
    // API 26+: one amplitude (0..255 or kDefaultAmplitude) per timing; `repeat` -1 or an index to loop from.
    static bool VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
    static void Cancel();

    // The strength now, 0..255, and whether anything plays.
    static int amplitude();
    static bool isVibrating();
    // Every accepted request of this run, oldest first (the last 256).
    static const std::vector<Vibration>& history();

    // Where the strength goes (0..1, for so many milliseconds; 0 stops). Null: the first gamepad SDL has
    // open, if any.
    using RumbleSink = std::function<void(float strength, int milliseconds)>;
    static void SetRumbleSink(RumbleSink sink);
};

}  // namespace engine
