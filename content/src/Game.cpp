#include "content/Game.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Scene.hpp"
#include "raid/inventory/InventoryAssets.hpp"

namespace content {

void Install(const std::string& contentDir) {
    engine::AssetDatabase::Clear();
    RegisterInventoryAssetTypes();
    engine::AssetDatabase::LoadDirectory(contentDir + "/data");
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Loading", [](engine::Scene&) {});
}

}  // namespace content
