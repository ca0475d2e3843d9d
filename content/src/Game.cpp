#include "content/Game.hpp"

#include "content/ui/DesUITemplate.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/DeviceSettings.hpp"
#include "engine/render/Material.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/save/SaveInitModule.hpp"
#include "framework/tween/TweenInitModule.hpp"
#include "raid/inventory/InventoryAssets.hpp"

namespace content {
namespace {

void RegisterAssetTypes() {
    engine::ui::RegisterSpriteAssets();
    engine::RegisterRenderAssets();
    engine::Audio::RegisterAssetTypes();
    engine::DeviceSettings::RegisterAssetTypes();
    engine::LocalPlatformSdk::RegisterAssetTypes();
    engine::LocalAdvertSdk::RegisterAssetTypes();
    engine::AssetDatabase::RegisterType<Corvane::SaveInitModule>("SaveInitModule");
    engine::AssetDatabase::RegisterType<Corvane::TweenInitModule>("TweenInitModule");
    RegisterInventoryAssetTypes();
}

}  // namespace

void Install(const std::string& contentDir) {
    RegisterAssetTypes();
    engine::AssetDatabase::Clear();
    // Sprites first: the data's icons name them.
    engine::AssetDatabase::LoadDirectory(contentDir + "/sprites");
    engine::AssetDatabase::LoadDirectory(contentDir + "/data");
    engine::DeviceSettings::Apply();
    RegisterDesUITemplate();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Loading", [](engine::Scene&) {});
}

}  // namespace content
