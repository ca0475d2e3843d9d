#pragma once
// A scene's music: a looping audio source on the same object, levelled by the music volume. One music
// source is active at a time; activating another stops the one before it and fades the new one in.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

enum class AudioType;

class MusicSource : public engine::Component {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.3f;

    // With activateAutomatically: Init, then Activate.
    void Awake() override;
    void OnDestroy() override;

    // Takes the source on this object: looping, not playing on its own, at the music volume times the
    // volume it was given in the editor; follows music volume changes from then on.
    void Init();
    // Stops the active source and plays this one, fading it in. Nothing when this one is active.
    void Activate();
    void SetAsDefault();
    // Activates the default source unless it is the active one already.
    static void ActivateDefault();
    // From the source's current volume to `value` after `delay`, in scaled time.
    void Fade(float value, float duration, float delay = 0.0f, SimpleCallback onCompleted = nullptr);
    // The source's volume as `volume` times the music volume and the editor's volume.
    void SetVolume(float volume);
    bool IsActive() const;
    // Stops following the music volume.
    void Unload();

    static MusicSource* ActiveMusicSource();
    static MusicSource* DefaultMusicSource();
    engine::AudioSource* audioSource() const { return audioSource_.get(); }
    float volumeMultiplier() const { return volumeMultiplier_; }

    bool activateAutomatically = false;  // editor

private:
    void OnVolumeChanged(AudioType type, float volume);

    engine::Ref<engine::AudioSource> audioSource_;
    TweenCasePtr fadeTweenCase_;
    float volumeMultiplier_ = 1.0f;
    engine::ListenerId volumeListener_ = 0;
};

}  // namespace Corvane
