/*
 * Reads the logging switch from its asset and, when created, applies it before starting the haptic
 * system.
 */
#include "framework/haptic/HapticInitModule.hpp"

#include "engine/assets/AssetReader.hpp"
#include "framework/haptic/Haptic.hpp"

namespace Corvane {

void HapticInitModule::Read(engine::AssetReader& reader) { reader.Field("verboseLogging", verboseLogging); }

void HapticInitModule::CreateComponent() {
    if (verboseLogging) Haptic::EnableVerboseLogging();
    Haptic::Init();
}

}  // namespace Corvane
