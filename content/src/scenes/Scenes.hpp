#pragma once
// The scene builders of the build list.
#include "engine/core/Scene.hpp"

namespace content {

inline constexpr const char* kLoadingSceneName = "Loading";
inline constexpr const char* kCampSceneName = "Camp";

// Scene 0: the initializer with its module list and event system, and the loading screen.
void BuildLoadingScene(engine::Scene& scene);
// Scene 1: the base camp (content/src/camp).
void BuildCampScene(engine::Scene& scene);

}  // namespace content
