#pragma once
// The mixer's registry of live sources and listeners, and the per-frame render.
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
};

}  // namespace detail
}  // namespace engine
