/*
 * Reads the save settings from an asset and passes them to SaveController::Init, so Read has to
 * come before CreateComponent.
 */
#include "framework/save/SaveInitModule.hpp"

#include "engine/assets/AssetReader.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {

void SaveInitModule::Read(engine::AssetReader& reader) {
    reader.Field("autoSaveDelay", autoSaveDelay);
    reader.Field("cleanSaveStart", cleanSaveStart);
}

void SaveInitModule::CreateComponent() { SaveController::Init(autoSaveDelay, cleanSaveStart, -1.0f); }

}  // namespace Corvane
