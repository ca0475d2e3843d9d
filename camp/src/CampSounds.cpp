/*
 * Looks a clip up by name in the audio controller's set and plays it, passing null on when there
 * is no set.
 */
#include "CampSounds.hpp"

#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"

namespace camp_sounds {

void Play(std::string_view clip) {
    const Corvane::AudioClips* clips = Corvane::AudioController::AudioClips();
    Corvane::AudioController::PlaySound(clips ? clips->Get(clip) : nullptr);
}

void Refuse(const std::string& message) {
    Corvane::MessageUI::HaveShowMessage(message);
    Play("错误");
}

}  // namespace camp_sounds
