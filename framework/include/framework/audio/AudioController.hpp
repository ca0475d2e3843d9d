#pragma once
// The game's sound service. One-shots play on a pool of audio sources kept across scene loads (2D, or
// placed in the world); the pool grows by one whenever every source is busy and never shrinks. Each
// audio type has one volume, kept in the save object "audio"; a change re-levels the sounds that are
// playing and is announced through VolumeChanged (music sources listen to it). Main thread only.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioType.hpp"

namespace engine {
class AudioListener;
}

namespace Corvane {

class AudioSave;

// One pooled source and what it plays now.
struct AudioSourceCase {
    engine::Ref<engine::AudioSource> audioSource;  // on its own "[AUDIO SOURCE OBJECT]"
    AudioType audioType = AudioType::Sound;        // of the current clip
    float clipVolume = 1.0f;                       // the clip's own volume factor
};

class AudioController {
public:
    static constexpr float kDefaultMaxDistance = 30.0f;
    static constexpr float kDefaultSpread = 180.0f;

    // Called by the audio module, before Init.
    static void OverrideDefault3DAudioSettings(float maxDistance, float spread, engine::AnimationCurve rolloffCurve);
    // Without a clips asset: logged, and the service stays uninitialised. Else restores the volumes from
    // the save object "audio" and creates `poolSize` sources routed to `mixerGroup` (which may be null).
    static void Init(engine::AudioMixerGroup* mixerGroup, Corvane::AudioClips* audioClips, int poolSize);

    // A 2D one-shot as a Sound; `volumePercentage` is the clip's own factor. `minDelay` is not used.
    static void PlaySound(const engine::AudioClipPtr& clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                          float minDelay = 0.0f);
    // The same at a world position, fully placed.
    static void PlaySound(const engine::AudioClipPtr& clip, const engine::Vector3& position,
                          float volumePercentage = 1.0f, float pitch = 1.0f, float minDelay = 0.0f);

    // The stored volume, 1 when none is stored.
    static float GetVolume(AudioType type);
    // Re-levels the pooled sources playing that type, stores the volume (marking the save container
    // as changed) and raises VolumeChanged.
    static void SetVolume(AudioType type, float volume);
    // The settings toggles switch between 1 and 0: active exactly at 1.
    static bool IsAudioTypeActive(AudioType type);
    static engine::Event<AudioType, float>& VolumeChanged();

    // Puts the listener (made when missing) on `target` at its origin, unrotated.
    static void AttachAudioListener(engine::Transform* target);
    // Takes the listener off its parent and keeps it across scene loads.
    static void ResetAudioLisenerParent();
    // Stops every pooled source.
    static void ReleaseSources();

    static Corvane::AudioClips* AudioClips();
    // The listener "[AUDIO LISTENER]", made at the origin and kept across scene loads when missing.
    static engine::AudioListener* AudioListener();
    static bool IsInitialized();
    static const std::vector<AudioSourceCase>& audioSourcesPool();
    static engine::AudioMixerGroup* audioMixerGroup();

    // Forgets the pool, the listener, the volumes and the settings (tests, engine reset).
    static void Reset();
};

}  // namespace Corvane
