#pragma once
// The camp's clips, by their field names in the game's clip set.
#include <string_view>

namespace camp_sounds {

// Flat, at volume 1 and pitch 1; a clip the set does not have is logged by the sound service.
void Play(std::string_view clip);

}  // namespace camp_sounds
