#pragma once
// The game's data and scenes: registers every asset type, loads content/data, registers the object
// templates and fills the build list of scenes.
#include <string>

namespace content {

// Idempotent per engine reset. `contentDir` is the content/ folder (its data/ holds the assets).
void Install(const std::string& contentDir);

}  // namespace content
