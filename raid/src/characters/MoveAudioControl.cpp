/*
 * Plays a random footstep clip at intervals while movement input is above 0.2, and restarts the
 * interval when it drops.
 */
#include "raid/characters/MoveAudioControl.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "raid/control/Control.hpp"

void MoveAudioControl::Update() { Step(glm::length(Control::MovementInput()), engine::Time::deltaTime()); }

void MoveAudioControl::Step(float inputLength, float deltaTime) {
    if (inputLength <= 0.2f) {
        NowFootstepTime = 0.0f;
        return;
    }
    NowFootstepTime += deltaTime;
    // Weaker input spaces the steps out: a length of 0.5 adds 0.3 seconds to FootstepTime, and 0.8
    // or more adds nothing.
    if (NowFootstepTime < FootstepTime + std::clamp(0.8f - inputLength, 0.0f, 1.0f)) return;
    NowFootstepTime = 0.0f;
    engine::AudioSource* source = FootstepAudioSources.get();
    if (!source || FootstepAudios.empty()) return;
    source->PlayOneShot(FootstepAudios[size_t(engine::Random::Range(0, int(FootstepAudios.size())))]);
}
