#pragma once
// The start-up module of the sound service: its clips asset, pool size, mixer group and the placed-sound
// settings of every pooled source.
//
//   { "type": "AudioInitModule", "name": "AudioInitModule", "audioMixerGroup": "MainMixer/Sound",
//     "audioSettings": "AudioClips", "audioSourcesPoolSize": 10, "maxDistance": 30, "spread": 180,
//     "rolloffCurve": [[0, 1], [1, 0]] }
#include <string>

#include "engine/assets/Asset.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/init/InitModule.hpp"

namespace Corvane {

class AudioInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Audio Controller", true, 0};

    const char* ModuleName() const override { return "Audio Controller"; }
    void Read(engine::AssetReader& reader) override;
    // Finds the mixer group ("<mixer asset>/<group>"), logged when there is none.
    void OnLoaded() override;
    // The 3D settings first, then the service.
    void CreateComponent() override;

    engine::Ref<engine::AudioMixerGroup> audioMixerGroup;
    engine::AssetRef<AudioClips> audioSettings;
    int audioSourcesPoolSize = 10;
    float maxDistance = 30.0f;
    float spread = 180.0f;
    engine::AnimationCurve rolloffCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);

private:
    std::string mixerGroupPath_;
};

}  // namespace Corvane
