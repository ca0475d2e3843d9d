#include "CampSounds.hpp"

#include "framework/audio/AudioController.hpp"

namespace camp_sounds {

void Play(std::string_view clip) {
    const Corvane::AudioClips* clips = Corvane::AudioController::AudioClips();
    Corvane::AudioController::PlaySound(clips ? clips->Get(clip) : nullptr);
}

}  // namespace camp_sounds
