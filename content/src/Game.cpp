#include "content/Game.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/DeviceSettings.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "framework/tween/TweenInitModule.hpp"
#include "raid/inventory/InventoryAssets.hpp"

namespace content {

void Install(const std::string& contentDir) {
    engine::AssetDatabase::RegisterType<Corvane::TweenInitModule>("TweenInitModule");
    engine::AssetDatabase::Clear();
    engine::Audio::RegisterAssetTypes();
    engine::DeviceSettings::RegisterAssetTypes();
    engine::LocalPlatformSdk::RegisterAssetTypes();
    engine::LocalAdvertSdk::RegisterAssetTypes();
    RegisterInventoryAssetTypes();
    engine::AssetDatabase::LoadDirectory(contentDir + "/data");
    engine::DeviceSettings::Apply();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Loading", [](engine::Scene&) {});
}

}  // namespace content
