/*
 * Registers listeners with the mixer while they are enabled and answers the first registered one
 * that is active, or null when there is none.
 */
#include "engine/audio/AudioListener.hpp"

#include "Mixer.hpp"

namespace engine {

AudioListener::AudioListener() = default;
AudioListener::~AudioListener() { detail::Mixer::RemoveListener(this); }

void AudioListener::OnEnable() { detail::Mixer::AddListener(this); }
void AudioListener::OnDisable() { detail::Mixer::RemoveListener(this); }

AudioListener* AudioListener::current() {
    for (AudioListener* l : detail::Mixer::listeners())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
