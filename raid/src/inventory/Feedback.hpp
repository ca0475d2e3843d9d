#pragma once
// What the inventory shows and plays: toasts, sounds and coin amounts, in one place. Toasts go to the
// scene's toast service, sounds to the framework's sound service and amounts to its formatter.
#include <string>
#include <string_view>

namespace feedback {

// A toast line (MessageUI::ShowMessage).
void ShowMessage(const std::string& text);
// The clip of that field of the game's clip set (`AudioClips`), flat, at volume 1 and pitch 1.
void PlaySound(std::string_view clip);
// A coin or value amount as the player reads it (CurrencyHelper::Format).
std::string FormatAmount(int value);

}  // namespace feedback
