/*
 * Plays the hit and kill sounds through one shared AudioSource, with a random clip each time.
 * Without a live controller, a source or clips a call plays nothing, so callers need no test of
 * their own.
 */
#include "raid/ui/game/PlayAudioController.hpp"

#include "ServiceState.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"

namespace {

engine::Ref<PlayAudioController>& Live() { return ServiceState<engine::Ref<PlayAudioController>>(); }

void PlayOne(const std::vector<engine::AudioClipPtr>& clips, float volume) {
    PlayAudioController* controller = PlayAudioController::Instance();
    engine::AudioSource* source = controller ? controller->_AudioSource.get() : nullptr;
    if (!source || clips.empty()) return;
    // The clip count is the upper bound, so this relies on Range leaving that bound out: three
    // clips give 0, 1 or 2.
    source->PlayOneShot(clips[size_t(engine::Random::Range(0, int(clips.size())))], volume);
}

}  // namespace

PlayAudioController* PlayAudioController::Instance() { return Live().get(); }

void PlayAudioController::Awake() {
    Live() = this;
    if (!_AudioSource) _AudioSource = GetComponent<engine::AudioSource>();
}

void PlayAudioController::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

void PlayAudioController::PlayHitAudio() {
    if (PlayAudioController* c = Instance()) PlayOne(c->HitBodyAudios, HitVolume);
}

void PlayAudioController::PlayKillAudio() {
    if (PlayAudioController* c = Instance()) PlayOne(c->KillAudios, 1.0f);
}
