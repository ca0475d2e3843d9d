#pragma once
// A sound emitter on a game object. Settings are plain fields read by the mixer on every block, so a change
// is heard at once. Playback runs in real time: a time scale of 0 does not stop it.
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Component.hpp"

namespace engine {

namespace detail {
class Mixer;
}

enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance, held from maxDistance on
    Linear,       // 1 at minDistance down to 0 at maxDistance
    Custom,       // customRolloffCurve over distance / maxDistance (0..1)
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts `clip` from the beginning (or from `time` when it was set while stopped). Needs an active,
    // enabled source and a clip; changing `clip` while it plays stops it.
    void Play();
    // Plays `clip` once on top of whatever this source plays, with this source's settings; Stop ends it too.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    void Stop();

    // True while the clip or any one-shot is sounding.
    bool isPlaying() const;
    // Playback position of `clip` in seconds.
    float time() const;
    void SetTime(float seconds);

    AudioClipPtr clip;
    float volume = 1.0f;      // 0..1
    float pitch = 1.0f;       // playback rate, 0..3
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` when the source is enabled
    float spatialBlend = 0.0f;  // 0: flat 2D, 1: fully placed in the world
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float spread = 0.0f;  // degrees, 0..360: 0 pans fully, 180 not at all, 360 the other way round
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AnimationCurve customRolloffCurve = AnimationCurve::Linear(0, 1, 1, 0);
    Ref<AudioMixerGroup> outputAudioMixerGroup;

private:
    friend class detail::Mixer;
    struct Voice {
        AudioClipPtr clip;
        double cursor = 0;  // in clip frames
        float volumeScale = 1.0f;
    };
    bool playing_ = false;  // the main voice
    Voice main_;
    double startAt_ = 0;  // cursor for the next Play, set by SetTime while stopped
    std::vector<Voice> oneShots_;
};

}  // namespace engine
