#include "content/Game.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Sprite.hpp"

namespace content {

void Install(const std::string& contentDir) {
    engine::ui::RegisterSpriteAssets();
    engine::RegisterRenderAssets();
    engine::AssetDatabase::Clear();
    // Sprites first: the data's icons name them.
    engine::AssetDatabase::LoadDirectory(contentDir + "/sprites");
    engine::AssetDatabase::LoadDirectory(contentDir + "/data");
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Loading", [](engine::Scene&) {});
}

}  // namespace content
