#pragma once
// One audio source playing one clip, with an end callback and volume fades on the tween engine.
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Routine.hpp"
#include "framework/audio/AudioType.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class AudioCase {
public:
    // Sets the source's clip.
    AudioCase(engine::AudioClipPtr clip, engine::AudioSource* source, AudioType type);

    void Play();
    // Stops the source and the end routine.
    void Stop();
    // Calls `callback` once the clip's length has passed in scaled seconds (a routine on the tween engine).
    AudioCase& OnComplete(AudioCallback callback);
    // The source's volume to `value` over `time`, scaled, no delay.
    TweenCasePtr FadeIn(float value, float time);
    // The same; with `stop`, the source stops once the fade is done.
    TweenCasePtr FadeOut(float value, float time, bool stop);

    engine::AudioSource* source() const { return source_.get(); }
    AudioType type() const { return type_; }

private:
    engine::Ref<engine::AudioSource> source_;
    AudioType type_;
    AudioCallback onAudioEnded_;
    engine::RoutineHandle endCoroutine_;
};

}  // namespace Corvane
