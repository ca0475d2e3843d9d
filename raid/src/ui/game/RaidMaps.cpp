/*
 * Reads back what was stored at launch; RaidSeconds turns to Launched only when no usable time is
 * stored.
 */
#include "ui/game/RaidMaps.hpp"

#include <algorithm>

#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/MapInfo.hpp"

namespace raid_maps {

const MapInfo* Launched() {
    const engine::DataLibrary* library = InventoryManager::Data();
    if (!library) return nullptr;
    // An absent key reads as 0, so the map with WorldIndex 0 is then the one looked for.
    const int32_t world = engine::KeyValueSave::Load<int32_t>("WorldIndex", 0);
    for (const MapInfo* map : library->GetAllOfType<MapInfo>())
        if (map->WorldIndex == world) return map;
    return nullptr;
}

int32_t RaidSeconds() {
    int32_t seconds = engine::KeyValueSave::Load<int32_t>("GameOverTime", 0);
    if (seconds <= 0) {
        const MapInfo* map = Launched();
        const int32_t difficulty = std::clamp(engine::KeyValueSave::Load<int32_t>("DifficultyIndex", 0), 0, 2);
        // A map of 900 s at difficulty 2 gives 660. The clamp follows the warning, so a map of 200
        // s logs -40 and returns 60.
        seconds = map ? map->GameOverTime - 120 * difficulty : MaxSeconds;
        engine::Log::Warning("[Game Function UI] No raid time stored; the map's " + std::to_string(seconds) +
                             " s are used");
    }
    return std::clamp(seconds, MinSeconds, MaxSeconds);
}

}  // namespace raid_maps
