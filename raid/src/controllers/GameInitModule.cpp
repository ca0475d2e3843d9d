/*
 * Initialises the linked game settings and then the level controller at start-up; without a link
 * it logs an error and starts neither.
 */
#include "raid/controllers/GameInitModule.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "raid/level/LevelController.hpp"

void GameInitModule::Read(engine::AssetReader& reader) { reader.Ref("gameSettings", gameSettings); }

void GameInitModule::CreateComponent() {
    if (!gameSettings) {
        engine::Log::Error("[Game Settings] The module names no game settings");
        return;
    }
    gameSettings->Init();
    LevelController::Init();
}
