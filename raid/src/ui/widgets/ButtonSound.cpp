/*
 * Plays the shared button clip, and stays silent when the clips are missing.
 */
#include "raid/ui/widgets/ButtonSound.hpp"

#include "framework/audio/AudioController.hpp"

void ButtonSound::Play() {
    Corvane::AudioClips* clips = Corvane::AudioController::AudioClips();
    if (clips && clips->buttonSound) Corvane::AudioController::PlaySound(clips->buttonSound);
}
