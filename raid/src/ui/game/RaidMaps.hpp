#pragma once
// The raid's launch as the camp stored it: the map by the stored "WorldIndex" and the raid's seconds.
#include <cstdint>

class MapInfo;

namespace raid_maps {

// The first map of the item data library whose WorldIndex is the stored "WorldIndex"; null for none.
const MapInfo* Launched();
// "GameOverTime" as stored; absent or not positive, the launched map's time for the stored difficulty
// (120 s less per step); kept within MinSeconds..MaxSeconds (the clock shows minutes and seconds only).
int32_t RaidSeconds();

inline constexpr int32_t MinSeconds = 60;
inline constexpr int32_t MaxSeconds = 3599;

}  // namespace raid_maps
