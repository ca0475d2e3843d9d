/*
 * Passes the inventory's toasts, sounds and amounts on to the framework, so its callers need not
 * include those services.
 */
#include "Feedback.hpp"

#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/messages/MessageUI.hpp"

namespace feedback {

void ShowMessage(const std::string& text) { Corvane::MessageUI::ShowMessage(text); }

void PlaySound(std::string_view clip) {
    Corvane::AudioClips* clips = Corvane::AudioController::AudioClips();
    // Without a clip set a null clip is passed on.
    Corvane::AudioController::PlaySound(clips ? clips->Get(clip) : nullptr);
}

std::string FormatAmount(int value) { return Corvane::CurrencyHelper::Format(value); }

}  // namespace feedback
