#include "Feedback.hpp"

#include "engine/core/Log.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyHelper.hpp"

namespace feedback {

// Until toasts are wired to the toast service, they go to the log so that nothing shown is lost.
void ShowMessage(const std::string& text) { engine::Log::Info("[Toast] " + text); }

void PlaySound(std::string_view clip) {
    Corvane::AudioClips* clips = Corvane::AudioController::AudioClips();
    Corvane::AudioController::PlaySound(clips ? clips->Get(clip) : nullptr);
}

std::string FormatAmount(int value) { return Corvane::CurrencyHelper::Format(value); }

}  // namespace feedback
