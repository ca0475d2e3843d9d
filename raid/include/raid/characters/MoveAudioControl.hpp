#pragma once
// Footsteps of the player: while the control input is longer than 0.2, one random clip of the list every
// FootstepTime seconds at full tilt, up to half a second more apart for a gentle push.
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"

class MoveAudioControl : public engine::Component {
public:
    void Update() override;

    // The frame's footstep decision for an input of `inputLength` over `deltaTime` seconds.
    void Step(float inputLength, float deltaTime);

    // --- editor fields
    float FootstepTime = 0.35f;
    float NowFootstepTime = 0.0f;
    std::vector<engine::AudioClipPtr> FootstepAudios;  // never empty
    engine::Ref<engine::AudioSource> FootstepAudioSources;
};
