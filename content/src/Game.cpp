/*
 * Sets up the game's content in one call, in the order its parts depend on each other. Asset types
 * are registered first, then the asset folders are loaded, then object templates and online
 * services are registered, and the scene list is filled last. The state lives in the engine's
 * registries, not here, and Install clears the loaded assets and the scene list before filling
 * them, so it can run again.
 */
#include "content/Game.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/device/DeviceSettings.hpp"
#include "engine/render/Material.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioInitModule.hpp"
#include "framework/currency/Currency.hpp"
#include "framework/currency/CurrencyInitModule.hpp"
#include "framework/haptic/HapticInitModule.hpp"
#include "framework/init/InitModule.hpp"
#include "framework/init/InitializerInitModule.hpp"
#include "framework/init/ProjectInitSettings.hpp"
#include "framework/init/ScreenSettings.hpp"
#include "framework/save/SaveInitModule.hpp"
#include "framework/tween/TweenInitModule.hpp"
#include "camp/Camp.hpp"
#include "raid/control/ControlAssets.hpp"
#include "raid/inventory/InventoryAssets.hpp"
#include "bosses/BossContent.hpp"
#include "enemies/EnemyTemplates.hpp"
#include "player/PlayerContent.hpp"
#include "loot/Loot.hpp"
#include "onlineservices/OnlineServices.hpp"
#include "raidend/RaidEnd.hpp"
#include "raids/RaidScenes.hpp"
#include "report/RunReport.hpp"
#include "scenes/Scenes.hpp"
#include "templates/Templates.hpp"

namespace content {
namespace {

// Has to run before any folder is loaded, as the loader needs to know the types that the data
// names. A new asset type belongs here or in one of the feature functions called at the end.
void RegisterAssetTypes() {
    engine::ui::RegisterSpriteAssets();
    engine::RegisterRenderAssets();
    engine::Audio::RegisterAssetTypes();
    engine::DeviceSettings::RegisterAssetTypes();
    engine::LocalPlatformSdk::RegisterAssetTypes();
    engine::LocalAdvertSdk::RegisterAssetTypes();
    // The string is the name the module is registered under, so renaming the class alone leaves
    // that name unchanged.
    Corvane::InitModules::Register<Corvane::InitializerInitModule>("InitializerInitModule");
    Corvane::InitModules::Register<Corvane::SaveInitModule>("SaveInitModule");
    Corvane::InitModules::Register<Corvane::TweenInitModule>("TweenInitModule");
    Corvane::InitModules::Register<Corvane::AudioInitModule>("AudioInitModule");
    Corvane::InitModules::Register<Corvane::CurrencyInitModule>("CurrencyInitModule");
    Corvane::InitModules::Register<Corvane::HapticInitModule>("HapticInitModule");
    Corvane::InitModules::Register<Corvane::ScreenSettings>("ScreenSettings");
    engine::AssetDatabase::RegisterType<Corvane::ProjectInitSettings>("ProjectInitSettings");
    engine::AssetDatabase::RegisterType<Corvane::AudioClips>("AudioClips");
    engine::AssetDatabase::RegisterType<Corvane::CurrencyDatabase>("CurrencyDatabase");
    // From here on each feature registers its own types, which keeps their details out of this
    // function.
    RegisterInventoryAssetTypes();
    RegisterRaidAssetTypes();
    RegisterEnemyAssetTypes();
    RegisterControlAssetTypes();
    RegisterOnlineAssetTypes();
    RegisterCampAssetTypes();
    RegisterPlayerAssetTypes();
    RegisterLootAssetTypes();
    RegisterRaidEndAssetTypes();
}

}  // namespace

// The subfolder names are appended with a leading slash, so contentDir is given without one at its
// end.
void Install(const std::string& contentDir) {
    RegisterAssetTypes();
    // Drops assets from an earlier run. It comes after the type registration, so the code relies
    // on it leaving the types in place.
    engine::AssetDatabase::Clear();
    // Sprites first: the data's icons name them.
    engine::AssetDatabase::LoadDirectory(contentDir + "/sprites");
    engine::AssetDatabase::LoadDirectory(contentDir + "/data");
    engine::AssetDatabase::LoadDirectory(contentDir + "/maps");
    // Runs after loading because DeviceSettings has asset types of its own, whose data must be
    // there first.
    engine::DeviceSettings::Apply();

    // Templates are registered before the scenes are listed, since scenes create objects from
    // them.
    RegisterSystemMessageTemplate();
    RegisterToastTemplate();
    RegisterDesUITemplate();
    RegisterControlTemplates();
    RegisterTargetingTemplates();
    RegisterEnemyTemplates();
    RegisterBossContent();
    InstallOnline();
    RegisterCampTemplates();
    RegisterPlayerTemplates();
    RegisterLootTemplates();
    InstallRunReport();

    // Emptied first, so a second Install doesn't list the scenes twice.
    engine::SceneManager::ClearBuildList();
    // The builders are handed over as functions and not called here. The loading scene goes in
    // first, ahead of the camp.
    engine::SceneManager::AddToBuildList(kLoadingSceneName, BuildLoadingScene);
    engine::SceneManager::AddToBuildList(kCampSceneName, BuildCampScene);
    RegisterRaidScenes();
}

}  // namespace content
