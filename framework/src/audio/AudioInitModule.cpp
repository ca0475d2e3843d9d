/*
 * Reads audio settings from an asset and passes them to AudioController. The order matters: Read
 * fills the path and numbers, OnLoaded turns the path into a mixer group, and CreateComponent
 * hands everything over.
 */
#include "framework/audio/AudioInitModule.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/Log.hpp"
#include "framework/audio/AudioController.hpp"

namespace Corvane {

void AudioInitModule::Read(engine::AssetReader& reader) {
    reader.Field("audioMixerGroup", mixerGroupPath_);
    reader.Ref("audioSettings", audioSettings);
    reader.Field("audioSourcesPoolSize", audioSourcesPoolSize);
    reader.Field("maxDistance", maxDistance);
    reader.Field("spread", spread);
    reader.Field("rolloffCurve", rolloffCurve);
}

void AudioInitModule::OnLoaded() {
    audioMixerGroup.reset();
    if (mixerGroupPath_.empty()) return;
    // "Main/Effects" means group "Effects" in mixer "Main". Without a slash, substr takes the
    // whole text as the mixer name and the group is "Master".
    const size_t slash = mixerGroupPath_.find('/');
    const std::string mixerName = mixerGroupPath_.substr(0, slash);
    const std::string groupName = slash == std::string::npos ? "Master" : mixerGroupPath_.substr(slash + 1);
    engine::AudioMixer* mixer = engine::AssetDatabase::TryGet<engine::AudioMixer>(mixerName);
    engine::AudioMixerGroup* group = mixer ? mixer->FindGroup(groupName) : nullptr;
    if (!group)
        engine::Log::Error(file() + ": " + name() + ".audioMixerGroup: no mixer group \"" + mixerGroupPath_ + "\"");
    audioMixerGroup = group;
}

void AudioInitModule::CreateComponent() {
    // Must precede Init, which builds its pool with the 3D settings in force at that moment.
    AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, rolloffCurve);
    AudioController::Init(audioMixerGroup.get(), audioSettings.get(), audioSourcesPoolSize);
}

}  // namespace Corvane
