#pragma once
// The HUD's one-shot sounds (static Instance): a hit on an enemy and a kill, each a clip drawn at random
// from its list.
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class AudioSource;
}

class PlayAudioController : public engine::Component {
public:
    static constexpr float HitVolume = 0.8f;

    void Awake() override;
    void OnDestroy() override;

    // Nothing without an instance or clips.
    static void PlayHitAudio();
    static void PlayKillAudio();
    static PlayAudioController* Instance();

    engine::Ref<engine::AudioSource> _AudioSource;
    std::vector<engine::AudioClipPtr> HitBodyAudios;
    std::vector<engine::AudioClipPtr> KillAudios;
};
