/*
 * Keeps the playback state of one source: a main voice and any number of one-shots. The methods
 * here set voices up; the mixer's render advances them, and clears playing_ when the clip ends or
 * has been swapped. Registration with the mixer starts in Awake or on the first play and ends on
 * destruction.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "Mixer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() { detail::Mixer::RemoveSource(this); }

void AudioSource::Awake() { detail::Mixer::AddSource(this); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    detail::Mixer::RemoveSource(this);
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on \"" + name() + "\" is disabled and cannot play");
        return;
    }
    detail::Mixer::AddSource(this);  // a source added outside a scene build is awake already
    main_.clip = clip;
    // `clip` may have changed since SetTime, so a start past the new clip's end is held at its
    // end.
    main_.cursor = std::min(startAt_, double(clip->samples()));
    main_.volumeScale = 1.0f;
    startAt_ = 0;
    playing_ = true;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    detail::Mixer::AddSource(this);
    oneShots_.push_back(Voice{std::move(oneShot), 0.0, std::max(0.0f, volumeScale)});
}

void AudioSource::Stop() {
    playing_ = false;
    main_.cursor = 0;
    oneShots_.clear();
}

// A swapped clip counts as stopped at once, before the next render clears playing_.
bool AudioSource::isPlaying() const { return (playing_ && main_.clip == clip) || !oneShots_.empty(); }

float AudioSource::time() const {
    if (playing_ && main_.clip) return float(main_.cursor / main_.clip->frequency());
    return clip ? float(startAt_ / clip->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    const double at = std::clamp(double(seconds) * clip->frequency(), 0.0, double(clip->samples()));
    if (playing_ && main_.clip == clip)
        main_.cursor = at;
    else
        startAt_ = at;
}

}  // namespace engine
