/*
 * Controls looping music so that activating one source stops the one before it. Static references
 * name the active and the default source. Init must run before Activate, because it finds the
 * audio source that Activate plays and fades. During a fade, the volume is the product of the fade
 * value, the music volume and the source's own multiplier.
 */
#include "framework/audio/MusicSource.hpp"

#include "engine/core/Loop.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {
namespace {

struct Statics {
    engine::Ref<MusicSource> defaultSource;
    engine::Ref<MusicSource> activeSource;
};

Statics& S() {
    static Statics s;
    static bool hooked = [] {
        // Assigning a fresh struct forgets both references, so no source counts as active or
        // default after a reset.
        engine::Loop::AddResetHook([] { S() = Statics{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

}  // namespace

void MusicSource::Awake() {
    if (!activateAutomatically) return;
    Init();
    Activate();
}

void MusicSource::OnDestroy() { Unload(); }

void MusicSource::Init() {
    audioSource_ = GetComponent<engine::AudioSource>();
    engine::AudioSource* source = audioSource_.get();
    if (!source) return;
    source->loop = true;
    source->playOnAwake = false;
    // The component's own volume becomes the multiplier and must be read before the next line
    // overwrites it: 0.5 with a music volume of 0.8 gives 0.4.
    volumeMultiplier_ = source->volume;
    source->volume = AudioController::GetVolume(AudioType::Music) * volumeMultiplier_;
    // A nonzero id means the listener is already registered, so a repeated Init does not add a
    // second one.
    if (!volumeListener_)
        volumeListener_ = AudioController::VolumeChanged().Add(
            this, [this](AudioType type, float volume) { OnVolumeChanged(type, volume); });
}

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
    if (type != AudioType::Music) return;
    if (engine::AudioSource* source = audioSource_.get()) source->volume = volumeMultiplier_ * volume;
}

void MusicSource::Activate() {
    Statics& s = S();
    // Returning early keeps music that is already active from starting over.
    if (s.activeSource.get() == this) return;
    if (MusicSource* previous = s.activeSource.get()) {
        // The previous music is cut at once, not faded out.
        if (engine::AudioSource* source = previous->audioSource()) {
            source->volume = 0.0f;
            source->Stop();
        }
    }
    if (engine::AudioSource* source = audioSource_.get()) source->Play();
    Fade(1.0f, DEFAULT_FADE_DURATION);
    s.activeSource = this;
}

void MusicSource::SetAsDefault() { S().defaultSource = this; }

void MusicSource::ActivateDefault() {
    Statics& s = S();
    MusicSource* source = s.defaultSource.get();
    if (source && s.activeSource.get() != source) source->Activate();
}

void MusicSource::Fade(float value, float duration, float delay, SimpleCallback onCompleted) {
    // The running fade is killed first, so that two tweens do not write the volume in turn.
    if (fadeTweenCase_) fadeTweenCase_->Kill();
    engine::AudioSource* source = audioSource_.get();
    if (!source) return;
    fadeTweenCase_ = Tween::DoFloat(
        this, source->volume, value, duration, [this](float v) { SetVolume(v); }, delay);
    if (fadeTweenCase_ && onCompleted) fadeTweenCase_->OnComplete(std::move(onCompleted));
}

// Takes a share of the full level: 0.5 with music volume 0.8 and multiplier 0.5 gives 0.2. The
// music volume is read on each call, so a fade follows a change made while it runs.
void MusicSource::SetVolume(float volume) {
    if (engine::AudioSource* source = audioSource_.get())
        source->volume = volume * AudioController::GetVolume(AudioType::Music) * volumeMultiplier_;
}

bool MusicSource::IsActive() const { return S().activeSource.get() == this; }

// The listener captures this, so it must be removed before the object goes away. Clearing the id
// makes a second call do nothing and lets Init subscribe again.
void MusicSource::Unload() {
    if (volumeListener_) AudioController::VolumeChanged().Remove(volumeListener_);
    volumeListener_ = 0;
}

MusicSource* MusicSource::ActiveMusicSource() { return S().activeSource.get(); }
MusicSource* MusicSource::DefaultMusicSource() { return S().defaultSource.get(); }

}  // namespace Corvane
