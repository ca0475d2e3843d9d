#pragma once
// What the inventory shows and plays: toasts, sounds and coin amounts. The framework's toast service,
// sound service and amount formatter are not in the tree yet; these three calls are where they go.
#include <string>
#include <string_view>

namespace feedback {

// A toast line (MessageUI::ShowMessage).
void ShowMessage(const std::string& text);
// A named clip of the game's clip set at volume 1 and pitch 1 (AudioController::PlaySound).
void PlaySound(std::string_view clip);
// A coin or value amount as the player reads it (CurrencyHelper::Format).
std::string FormatAmount(int value);

}  // namespace feedback
