/*
 * Plays a vibration request as a list of timed segments, each with a strength, and mirrors it to a
 * rumble output. The public calls check their arguments and pass one common form to Start, which
 * records it, replaces whatever was playing and sends the first segment. Tick then advances the
 * shared Playback by unscaled frame time, sending on a segment change and stopping the rumble at
 * the end. Cancel and the strength getters work on the same Playback, whose index may be used only
 * while active is set.
 */
#include "engine/device/Vibrator.hpp"

#include <SDL.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/DeviceSettings.hpp"

namespace engine {
namespace {

constexpr size_t kHistory = 256;
constexpr int kAmplitudeApi = 26;

struct Playback {
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;
    size_t index = 0;
    // Time already spent in the current segment, kept as a fraction so that short frames add up
    // without rounding loss.
    double intoMs = 0;
    bool active = false;
};

struct VibratorState {
    std::vector<Vibration> history;
    Playback playback;
    Vibrator::RumbleSink sink;
    // Cleared by the reset as well, so the next Start adds Tick to the loop again.
    bool installed = false;
};

VibratorState& S() {
    static VibratorState s;
    static bool hooked = [] {
        Loop::AddResetHook([] { S() = VibratorState{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

void RumbleGamepad(float strength, int milliseconds) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        // Only a controller the input layer has opened answers here.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            const Uint16 motor = Uint16(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
            SDL_GameControllerRumble(pad, motor, motor, Uint32(std::max(0, milliseconds)));
            return;
        }
    }
}

void Rumble(float strength, int milliseconds) {
    VibratorState& s = S();
    if (s.sink)
        s.sink(strength, milliseconds);
    else
        RumbleGamepad(strength, milliseconds);
}

// Applied when a strength is read, since the stored amplitudes may still hold -1.
int Played(int amplitude) { return amplitude == Vibrator::kDefaultAmplitude ? 255 : amplitude; }

void SendSegment() {
    const Playback& p = S().playback;
    const int amp = Played(p.amplitudes[p.index]);
    // Sends only what is left of the segment: one of 100 ms entered 10 ms late goes out as 90.
    // Strength 0 is paired with time 0, the stop request.
    Rumble(float(amp) / 255.0f, amp ? int(double(p.timings[p.index]) - p.intoMs) : 0);
}

// Moves the playing waveform on by real time; the gamepad hears each new segment.
void Tick() {
    Playback& p = S().playback;
    if (!p.active) return;
    p.intoMs += double(Time::unscaledDeltaTime()) * 1000.0;
    bool moved = false;
    // A loop, because one long frame can cross several segments. With timings {100, 50}, 90 ms in
    // and a 20 ms frame, 110 passes the first and leaves 10 in the second, so 40 ms are sent. A
    // looping waveform gets out of here only because CheckWaveform refuses a repeated part of zero
    // length.
    while (p.intoMs >= double(p.timings[p.index])) {
        p.intoMs -= double(p.timings[p.index]);
        moved = true;
        if (++p.index < p.timings.size()) continue;
        if (p.repeat < 0) {
            p.active = false;
            Rumble(0.0f, 0);
            return;
        }
        p.index = size_t(p.repeat);
    }
    // Sent once, after the loop, so segments passed over within the frame never reach the gamepad.
    if (moved) SendSegment();
}

bool Fail(const std::string& call, const std::string& why) {
    Log::Error("[Vibrator] " + call + " refused: " + why);
    return false;
}

bool Start(std::string call, std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    VibratorState& s = S();
    if (!s.installed) {
        s.installed = true;
        Loop::AddSystem(LoopPhase::Input, "vibrator", Tick);
    }
    // The history takes its copies here, before the vectors are moved into the playback below.
    s.history.push_back(Vibration{std::move(call), timings, amplitudes, repeat, Time::realtimeSinceStartup()});
    if (s.history.size() > kHistory) s.history.erase(s.history.begin());
    s.playback = Playback{std::move(timings), std::move(amplitudes), repeat, 0, 0.0, true};
    // Leading empty segments are skipped, so the first thing sent is what is felt.
    Playback& p = s.playback;
    while (p.index < p.timings.size() && p.timings[p.index] == 0) ++p.index;
    // With no segment of any length, index is now past the end and SendSegment must not read it.
    if (p.index == p.timings.size()) {
        p.active = false;
        return true;
    }
    SendSegment();
    return true;
}

bool CheckWaveform(const std::string& call, const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                   int repeat) {
    if (timings.empty()) return Fail(call, "no timings");
    if (timings.size() != amplitudes.size()) return Fail(call, "timings and amplitudes differ in length");
    for (int64_t t : timings)
        if (t < 0) return Fail(call, "a negative timing");
    for (int a : amplitudes)
        if (a != Vibrator::kDefaultAmplitude && (a < 0 || a > 255)) return Fail(call, "an amplitude outside 0..255");
    // -1 plays once; with three timings, 0 to 2 are the valid loop starts.
    if (repeat < -1 || repeat >= int(timings.size())) return Fail(call, "repeat index out of range");
    if (std::accumulate(timings.begin(), timings.end(), int64_t(0)) == 0) return Fail(call, "all timings are zero");
    // A loop of nothing but zero times would never let time pass.
    if (repeat >= 0 && std::accumulate(timings.begin() + repeat, timings.end(), int64_t(0)) == 0)
        return Fail(call, "the repeated part has no length");
    return true;
}

// True when the call may go on. Below API 26 it logs the refusal and returns false, whichever
// platform the settings name.
bool NeedsAmplitudeApi(const std::string& call) {
    if (Vibrator::hasAmplitudeControl()) return true;
    return Fail(call, "needs API " + std::to_string(kAmplitudeApi) + ", the device has " +
                          std::to_string(DeviceSettings::Current().androidSdkVersion));
}

}  // namespace

bool Vibrator::hasVibrator() { return DeviceSettings::Current().hasVibrator; }
bool Vibrator::hasAmplitudeControl() { return DeviceSettings::Current().androidSdkVersion >= kAmplitudeApi; }

bool Vibrator::Vibrate(int64_t milliseconds) {
    if (!hasVibrator() || milliseconds <= 0) return true;  // the platform ignores these quietly
    return Start("vibrate", {milliseconds}, {kDefaultAmplitude}, -1);
}

bool Vibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (!hasVibrator()) return true;
    std::vector<int> amplitudes(pattern.size());
    // Even places are off times: {0, 200, 100, 300} gets amplitudes {0, -1, 0, -1}, and Start
    // skips the empty first one to begin at the 200.
    for (size_t i = 0; i < pattern.size(); ++i) amplitudes[i] = i % 2 ? kDefaultAmplitude : 0;
    if (!CheckWaveform("pattern", pattern, amplitudes, repeat)) return false;
    return Start("pattern", pattern, std::move(amplitudes), repeat);
}

bool Vibrator::VibrateOneShot(int64_t milliseconds, int amplitude) {
    if (!NeedsAmplitudeApi("oneShot")) return false;
    if (milliseconds <= 0) return Fail("oneShot", "the time must be positive");
    if (amplitude != kDefaultAmplitude && (amplitude < 1 || amplitude > 255))
        return Fail("oneShot", "the amplitude must be 1..255");
    // Tested after the arguments, so a bad one-shot is refused on a device without a vibrator too.
    if (!hasVibrator()) return true;
    return Start("oneShot", {milliseconds}, {amplitude}, -1);
}

bool Vibrator::VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
    if (!NeedsAmplitudeApi("waveform")) return false;
    if (!CheckWaveform("waveform", timings, amplitudes, repeat)) return false;
    if (!hasVibrator()) return true;
    return Start("waveform", timings, amplitudes, repeat);
}

void Vibrator::Cancel() {
    Playback& p = S().playback;
    // Without this, a cancel with nothing playing would still send a stop to the sink or gamepad.
    if (!p.active) return;
    p.active = false;
    Rumble(0.0f, 0);
}

int Vibrator::amplitude() {
    const Playback& p = S().playback;
    return p.active ? Played(p.amplitudes[p.index]) : 0;
}

// False during the off segments of a pattern that is still running.
bool Vibrator::isVibrating() { return amplitude() > 0; }

const std::vector<Vibration>& Vibrator::history() { return S().history; }

void Vibrator::SetRumbleSink(RumbleSink sink) { S().sink = std::move(sink); }

}  // namespace engine
