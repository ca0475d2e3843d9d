#include "Feedback.hpp"

#include "engine/core/Log.hpp"

namespace feedback {

// Until the toast and sound services exist, both go to the log so that nothing shown is lost.
void ShowMessage(const std::string& text) { engine::Log::Info("[Toast] " + text); }

void PlaySound(std::string_view clip) { engine::Log::Info("[Sound] " + std::string(clip)); }

std::string FormatAmount(int value) { return std::to_string(value); }

}  // namespace feedback
