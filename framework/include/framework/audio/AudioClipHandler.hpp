#pragma once
// How an editor-configured component plays one kind of clip: its type and volume, and optionally a
// minimum delay between plays, a pitch that climbs with quick repeats, and a source of its own.
// Owned by that component, which calls Init when it starts and Unload when it goes.
#include <limits>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "framework/audio/AudioType.hpp"
#include "framework/core/DuoTypes.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class AudioClipHandler {
public:
    AudioClipHandler() = default;
    ~AudioClipHandler();
    AudioClipHandler(const AudioClipHandler&) = delete;
    AudioClipHandler& operator=(const AudioClipHandler&) = delete;

    // Follows volume changes of its type from now on.
    void Init();
    void Unload();

    // Nothing within minDelay (scaled seconds) of the last play, with advanced settings.
    void Play(const engine::AudioClipPtr& audioClip);
    void Play(const engine::AudioClipPtr& audioClip, const engine::Vector3& position);
    // clipVolume to `volume` over `duration`, scaled; only for a custom source (else null).
    TweenCasePtr DoVolume(float volume, float duration);
    void StopPlaying();

    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicPitch = false;
    DuoFloat pitchRange{0.8f, 1.2f};
    int pitchSteps = 10;
    float pitchResetTime = 1.0f;
    engine::Ref<engine::AudioSource> customAudioSource;

    int currentPitchStep() const { return currentPitchStep_; }

private:
    void PlayAt(const engine::AudioClipPtr& audioClip, const engine::Vector3* position);
    bool HasCustomSource() const { return advancedSettings && customAudioSource; }

    float lastPlayedTime_ = std::numeric_limits<float>::lowest();
    int currentPitchStep_ = 0;
    float lastPitchStepTime_ = 0.0f;
    TweenCasePtr volumeCase_;
    engine::ListenerId volumeListener_ = 0;
};

}  // namespace Corvane
