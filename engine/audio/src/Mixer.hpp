#pragma once
// The mixer's registry of live sources and listeners, and the per-frame render.
#include <cstdint>
#include <vector>

namespace engine {
class AudioSource;
class AudioListener;

namespace detail {

class Mixer {
public:
    static void AddSource(AudioSource* source);
    static void RemoveSource(AudioSource* source);
    static void AddListener(AudioListener* listener);
    static void RemoveListener(AudioListener* listener);
    static std::vector<AudioListener*> listeners();

    // `out` may be null: playback moves on without rendering.
    static void Render(float* out, int frames);
    static int PlayingCount();

    // Adds the render to the end of the frame (once; again after a reset).
    static void EnsureInstalled();
    // The output device the render feeds (0: none, playback only moves on).
    static uint32_t device();
    static void SetDevice(uint32_t device);
};

}  // namespace detail
}  // namespace engine
