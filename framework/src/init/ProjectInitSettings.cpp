/*
 * Creates the listed modules in list order, skipping empty slots, so a module can rely on those
 * before it. The log line says that CreateComponent returned, not that it succeeded.
 */
#include "framework/init/ProjectInitSettings.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"

namespace Corvane {

void ProjectInitSettings::Read(engine::AssetReader& reader) { reader.Refs("modules", modules); }

void ProjectInitSettings::Init(Initializer&) {
    for (const auto& module : modules) {
        if (!module) continue;
        module->CreateComponent();
        engine::Log::Info(std::string("[Initializer]: ") + module->ModuleName() + " module is initialized.");
    }
}

}  // namespace Corvane
