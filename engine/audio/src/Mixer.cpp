/*
 * Turns the registered sources into interleaved stereo floats and keeps playback in step with real
 * time. Step runs at the end of the frame: with a device it tops up SDL's queue, without one it
 * only moves the cursors on by the unscaled frame time. Render takes the ears from the current
 * listener, works out gains per source and block, and adds the main voice and one-shots into the
 * output. The shared state lives in one MixerState, which a loop reset clears.
 */
#include "Mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/ComponentList.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace detail {
namespace {

constexpr int kBlock = 512;               // frames rendered with one set of gains
constexpr double kQueueSeconds = 0.05;    // how far ahead of the device the mixer stays
constexpr double kMaxStepSeconds = 0.25;  // a long stall is not made up for

struct MixerState {
    ComponentList<AudioSource> sources;
    ComponentList<AudioListener> listeners;
    bool installed = false;
    double carry = 0;  // fractional frames owed by the frame clock
    SDL_AudioDeviceID device = 0;
    std::vector<float> scratch;
};

void ResetState();

MixerState& M() {
    static MixerState s;
    static bool hooked = [] {
        Loop::AddResetHook(ResetState);
        return true;
    }();
    (void)hooked;
    return s;
}

void Step() {
    MixerState& m = M();
    if (m.device) {
        const double queued = double(SDL_GetQueuedAudioSize(m.device)) / (2 * sizeof(float));
        // With 0.02 s still queued this asks for the frames of 0.03 s; a queue that is full enough
        // gives zero or less.
        const int frames = int(kQueueSeconds * Audio::kOutputRate - queued);
        if (frames <= 0) return;
        m.scratch.resize(size_t(frames) * 2);
        Mixer::Render(m.scratch.data(), frames);
        // Voices are summed without a limit, so loud ones together can leave the range.
        for (float& v : m.scratch) v = std::clamp(v, -1.0f, 1.0f);
        SDL_QueueAudio(m.device, m.scratch.data(), Uint32(m.scratch.size() * sizeof(float)));
        return;
    }
    double want = std::min(double(Time::unscaledDeltaTime()), kMaxStepSeconds) * Audio::kOutputRate + m.carry;
    int frames = int(std::floor(want));
    // A want of 800.4 renders 800 frames and carries 0.4 over; dropping the fraction would let
    // playback fall behind the clock.
    m.carry = want - frames;
    if (frames > 0) Mixer::Render(nullptr, frames);
}

}  // namespace

void Mixer::EnsureInstalled() {
    MixerState& m = M();
    if (m.installed) return;
    m.installed = true;
    m.carry = 0;
    Loop::AddSystem(LoopPhase::EndOfFrame, "audio", Step);
}

uint32_t Mixer::device() { return M().device; }
void Mixer::SetDevice(uint32_t device) { M().device = device; }

namespace {

void ResetState() {
    MixerState& m = M();
    // Sources are stopped while the list still names them; once it is cleared they could not be
    // reached.
    m.sources.ForEach([](AudioSource* s) { s->Stop(); });
    m.sources.Clear();
    m.listeners.Clear();
    // Lets the next EnsureInstalled add the step again.
    m.installed = false;
    m.carry = 0;
    Audio::CloseDevice();
}

float Rolloff(const AudioSource& s, float distance) {
    // The floor keeps the divisions below away from zero.
    const float minD = std::max(s.minDistance, 0.0001f);
    const float maxD = std::max(s.maxDistance, minD);
    switch (s.rolloffMode) {
        case AudioRolloffMode::Logarithmic:
            // With a minimum of 1, a distance of 4 gives 0.25.
            return minD / std::clamp(distance, minD, maxD);
        case AudioRolloffMode::Linear:
            if (maxD <= minD) return distance <= minD ? 1.0f : 0.0f;
            return std::clamp((maxD - distance) / (maxD - minD), 0.0f, 1.0f);
        case AudioRolloffMode::Custom:
            return std::max(0.0f, s.customRolloffCurve.Evaluate(std::clamp(distance / maxD, 0.0f, 1.0f)));
    }
    return 1.0f;
}

struct Ears {
    Vector3 position{0.0f};
    Vector3 right{1, 0, 0};
};

struct Gains {
    float left = 0, right = 0;
    float fold = 0;  // how far a stereo clip is folded to mono (placed sounds are points)
};

Gains GainsOf(const AudioSource& s, const Ears& ears) {
    float gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
    if (AudioMixerGroup* group = s.outputAudioMixerGroup.get()) gain *= group->gain();
    const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    float attenuation = 1.0f, pan = 0.0f;
    if (blend > 0.0f) {
        Vector3 toSource = s.transform()->position() - ears.position;
        float distance = glm::length(toSource);
        // At the ears themselves there is no direction, so the source is centred.
        float placed = distance > 1e-4f ? glm::dot(toSource / distance, ears.right) : 0.0f;
        placed *= 1.0f - std::clamp(s.spread, 0.0f, 360.0f) / 180.0f;
        // Blends between no attenuation and the full rolloff: a rolloff of 0.2 at blend 0.5 gives
        // 0.6.
        attenuation = 1.0f + (Rolloff(s, distance) - 1.0f) * blend;
        pan = placed * blend;
    }
    gain *= attenuation;
    // Only the far side is lowered: pan 0.5 gives left 0.5 and right 1, and a centred source keeps
    // both at 1.
    return Gains{gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan), blend};
}

// Plays `frames` of a voice into `out` (or only moves it on); false once it has ended.
template <class Voice>
bool RenderVoice(Voice& v, float* out, int frames, float pitch, const Gains& g, float volumeScale, bool loop) {
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    if (n == 0) return false;
    // Clip frames per output frame, which also resamples: a clip at half the output rate moves 0.5
    // at pitch 1.
    const double step = double(std::clamp(pitch, 0.0f, 3.0f)) * clip.frequency() / Audio::kOutputRate;
    if (!out) {
        v.cursor += step * frames;
        if (v.cursor < n) return true;
        if (!loop) return false;
        // fmod keeps the overshoot, so 1003.5 in a clip of 1000 frames goes on at 3.5.
        v.cursor = std::fmod(v.cursor, double(n));
        return true;
    }
    const int ch = clip.channels();
    const float* d = clip.data().data();
    const float gl = g.left * volumeScale, gr = g.right * volumeScale;
    for (int i = 0; i < frames; ++i) {
        if (v.cursor >= n) {
            if (!loop) return false;
            v.cursor = std::fmod(v.cursor, double(n));
        }
        const int i0 = int(v.cursor);
        const float frac = float(v.cursor - i0);
        int i1 = i0 + 1;
        // The neighbour past the last frame is the first one in a loop, else the last is held.
        if (i1 >= n) i1 = loop ? 0 : i0;
        float l = d[i0 * ch] + (d[i1 * ch] - d[i0 * ch]) * frac;
        float r = l;
        if (ch == 2) {
            r = d[i0 * ch + 1] + (d[i1 * ch + 1] - d[i0 * ch + 1]) * frac;
            const float mid = 0.5f * (l + r);
            l += (mid - l) * g.fold;
            r += (mid - r) * g.fold;
        }
        out[2 * i] += l * gl;
        out[2 * i + 1] += r * gr;
        v.cursor += step;
    }
    return loop || v.cursor < n;
}

}  // namespace

void Mixer::AddSource(AudioSource* source) {
    // Registering also brings the step back after a reset.
    EnsureInstalled();
    M().sources.Add(source);
}

void Mixer::RemoveSource(AudioSource* source) { M().sources.Remove(source); }

void Mixer::AddListener(AudioListener* listener) { M().listeners.Add(listener); }

void Mixer::RemoveListener(AudioListener* listener) { M().listeners.Remove(listener); }

std::vector<AudioListener*> Mixer::listeners() { return M().listeners.Items(); }

void Mixer::Render(float* out, int frames) {
    // Voices add to the buffer, so it must start from zero.
    if (out) std::fill(out, out + size_t(frames) * 2, 0.0f);
    // Without a listener the ears sit at the origin with right along +x.
    Ears ears;
    if (AudioListener* l = AudioListener::current()) {
        ears.position = l->transform()->position();
        ears.right = l->transform()->right();
    }
    for (int done = 0; done < frames; done += kBlock) {
        const int n = std::min(kBlock, frames - done);
        float* block = out ? out + size_t(done) * 2 : nullptr;
        M().sources.ForEach([&](AudioSource* s) {
            if (s->playing_ && s->main_.clip != s->clip) s->playing_ = false;  // the clip was swapped
            if (!s->playing_ && s->oneShots_.empty()) return;
            const Gains g = GainsOf(*s, ears);
            if (s->playing_) s->playing_ = RenderVoice(s->main_, block, n, s->pitch, g, 1.0f, s->loop);
            // The predicate itself renders the voice; erase_if calls it once per element, so no
            // cursor moves twice.
            std::erase_if(s->oneShots_, [&](AudioSource::Voice& v) {
                return !RenderVoice(v, block, n, s->pitch, g, v.volumeScale, false);
            });
        });
    }
}

int Mixer::PlayingCount() {
    int n = 0;
    M().sources.ForEach([&](AudioSource* s) { n += s->isPlaying(); });
    return n;
}

}  // namespace detail

}  // namespace engine
