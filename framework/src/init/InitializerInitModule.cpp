/*
 * Applies the manual loading mode and creates the system message object from its prefab. A missing
 * prefab brings a warning and a prefab without the component an error; in both cases start-up goes
 * on.
 */
#include "framework/init/InitializerInitModule.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "framework/core/TemplateCopy.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/init/SystemMessage.hpp"
#include "framework/loading/GameLoading.hpp"

namespace Corvane {

void InitializerInitModule::Read(engine::AssetReader& reader) {
    reader.Field("manualControlMode", manualControlMode);
    reader.Field("systemMessagesPrefab", systemMessagesPrefab);
}

void InitializerInitModule::CreateComponent() {
    // The mode is only ever switched on here; a false setting leaves it as it was.
    if (manualControlMode) GameLoading::EnableManualControlMode();

    // An empty name skips the lookup and ends in the same warning as a name that isn't found.
    const engine::ObjectTemplate* prefab =
        systemMessagesPrefab.empty() ? nullptr : engine::Templates::Find(systemMessagesPrefab);
    if (!prefab) {
        engine::Log::Warning(
            "The System Message prefab isn't linked. This may affect the user experience while playing your game.");
        return;
    }
    // The transform is already set at this point, since Initializer::Awake stores it before it
    // runs the modules.
    SystemMessage* message = InstantiateWith<SystemMessage>(*prefab, Initializer::InitializerTransform());
    if (!message) {
        engine::Log::Error(
            "The Linked System Message prefab doesn't have the SystemMessage component attached to it.");
        return;
    }
    message->gameObject()->SetName(prefab->name);
}

}  // namespace Corvane
