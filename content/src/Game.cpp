#include "content/Game.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Scene.hpp"
#include "framework/save/SaveInitModule.hpp"
#include "framework/tween/TweenInitModule.hpp"

namespace content {

void Install(const std::string& contentDir) {
    engine::AssetDatabase::RegisterType<Corvane::SaveInitModule>("SaveInitModule");
    engine::AssetDatabase::RegisterType<Corvane::TweenInitModule>("TweenInitModule");
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::LoadDirectory(contentDir + "/data");
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Loading", [](engine::Scene&) {});
}

}  // namespace content
