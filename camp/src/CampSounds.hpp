#pragma once
// The camp's clips, by their field names in the game's clip set, and the refusal every camp screen
// gives: a toast that is not repeated while it is on screen, with the error clip.
#include <string>
#include <string_view>

namespace camp_sounds {

// Flat, at volume 1 and pitch 1; a clip the set does not have is logged by the sound service.
void Play(std::string_view clip);
void Refuse(const std::string& message);

}  // namespace camp_sounds
