#pragma once
// The raid's part of the game: its asset types and one scene per raid map.
#include <string>

#include "engine/core/Scene.hpp"

namespace content {

class RaidMapLayout;

void RegisterRaidAssetTypes();
// After the camp: one scene per map, at the build index its MapInfo names. A map without a layout, or
// one whose index does not follow the scenes before it, is logged as a content error and left out.
void RegisterRaidScenes();
// One raid scene from its layout: the map, the raid's service object, the cameras and the HUD canvas.
void BuildRaidScene(const RaidMapLayout& layout);

}  // namespace content
