/*
 * Plays clips on a custom source when there is one, otherwise through AudioController, optionally
 * dropping plays that follow too soon and stepping the pitch on repeats. A custom source's volume
 * is `clipVolume` times the controller's volume for the audio type, rewritten by each play, by the
 * volume listener and by the volume tween. Listener and tween capture `this`, so Unload, which the
 * destructor also calls, must end both before the object goes.
 */
#include "framework/audio/AudioClipHandler.hpp"

#include "engine/core/Time.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/RepeatSteps.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

AudioClipHandler::~AudioClipHandler() { Unload(); }

void AudioClipHandler::Init() {
    // The id doubles as a guard: a repeated Init adds no second listener, and Unload sets it back
    // to 0 so that a later Init can register again.
    if (!volumeListener_)
        volumeListener_ = AudioController::VolumeChanged().Add([this](AudioType type, float volume) {
            if (type != audioType || !HasCustomSource()) return;
            customAudioSource->volume = clipVolume * volume;
        });
    lastPlayedTime_ = std::numeric_limits<float>::lowest();
}

void AudioClipHandler::Unload() {
    if (volumeListener_) AudioController::VolumeChanged().Remove(volumeListener_);
    volumeListener_ = 0;
    if (volumeCase_) volumeCase_->Kill();
    volumeCase_.reset();
}

void AudioClipHandler::Play(const engine::AudioClipPtr& audioClip) { PlayAt(audioClip, nullptr); }

void AudioClipHandler::Play(const engine::AudioClipPtr& audioClip, const engine::Vector3& position) {
    PlayAt(audioClip, &position);
}

void AudioClipHandler::PlayAt(const engine::AudioClipPtr& audioClip, const engine::Vector3* position) {
    float pitch = 1.0f;
    if (advancedSettings) {
        const float now = engine::Time::time();
        // A refused play leaves before the pitch step below, so it does not advance the pitch
        // sequence.
        if (!PassMinDelay(now, minDelay, lastPlayedTime_)) return;
        if (dynamicPitch)
            pitch = NextRepeatStep(now, pitchResetTime, pitchSteps, pitchRange, currentPitchStep_, lastPitchStepTime_);
    }
    if (HasCustomSource()) {
        engine::AudioSource* source = customAudioSource.get();
        source->clip = audioClip;
        source->volume = AudioController::GetVolume(audioType) * clipVolume;
        source->pitch = pitch;
        source->Play();
    } else if (position) {
        AudioController::PlaySound(audioClip, *position, clipVolume, pitch);
    } else {
        AudioController::PlaySound(audioClip, clipVolume, pitch);
    }
}

TweenCasePtr AudioClipHandler::DoVolume(float volume, float duration) {
    if (!HasCustomSource()) return nullptr;
    if (volumeCase_) volumeCase_->Kill();
    // The tween changes `clipVolume` itself, so the level reached also applies to later plays.
    // With a controller volume of 0.5, a `clipVolume` of 0.8 puts the source at 0.4.
    volumeCase_ = Tween::DoFloat(customAudioSource.get(), clipVolume, volume, duration, [this](float v) {
        clipVolume = v;
        if (engine::AudioSource* source = customAudioSource.get())
            source->volume = AudioController::GetVolume(audioType) * clipVolume;
    });
    return volumeCase_;
}

void AudioClipHandler::StopPlaying() {
    if (HasCustomSource()) customAudioSource->Stop();
}

}  // namespace Corvane
