/*
 * Drives one audio source through a reference that may outlive it: Play and Stop look the source
 * up again and skip it once it is gone. The end callback comes from a coroutine that waits out the
 * clip's length, so Stop has to cancel that coroutine too.
 */
#include "framework/audio/AudioCase.hpp"

#include "framework/tween/AudioTweenCases.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {
namespace {

engine::Routine CallAfter(float seconds, AudioCallback callback) {
    co_await engine::WaitForSeconds{seconds};
    if (callback) callback();
}

}  // namespace

AudioCase::AudioCase(engine::AudioClipPtr clip, engine::AudioSource* source, AudioType type)
    : source_(source), type_(type) {
    if (source) source->clip = std::move(clip);
}

void AudioCase::Play() {
    if (engine::AudioSource* s = source_.get()) s->Play();
}

void AudioCase::Stop() {
    if (engine::AudioSource* s = source_.get()) s->Stop();
    if (endCoroutine_) Tween::StopCustomCoroutine(endCoroutine_);
    endCoroutine_ = {};
}

// The wait starts at this call, not at Play: a clip of 2.5 s runs the callback 2.5 s from now, and
// without a source or clip the wait is 0. A second call replaces the pending one.
AudioCase& AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded_ = std::move(callback);
    engine::AudioSource* s = source_.get();
    const float length = s && s->clip ? s->clip->length() : 0.0f;
    if (endCoroutine_) Tween::StopCustomCoroutine(endCoroutine_);
    endCoroutine_ = Tween::InvokeCoroutine(CallAfter(length, onAudioEnded_));
    return *this;
}

TweenCasePtr AudioCase::FadeIn(float value, float time) {
    return AudioTweenCases::DOVolume(source_.get(), value, time);
}

TweenCasePtr AudioCase::FadeOut(float value, float time, bool stop) {
    TweenCasePtr fade = AudioTweenCases::DOVolume(source_.get(), value, time);
    if (stop && fade) {
        engine::Ref<engine::AudioSource> source = source_;
        fade->OnComplete([source] {
            if (engine::AudioSource* s = source.get()) s->Stop();
        });
    }
    return fade;
}

}  // namespace Corvane
