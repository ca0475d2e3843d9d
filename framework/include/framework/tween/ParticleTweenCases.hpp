#pragma once
// A wait for a particle system to finish.
#include "engine/fx/ParticleSystem.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class ParticleTweenCases {
public:
    // Completes once the system (with its children) neither emits nor holds particles; valid while it exists.
    static TweenCasePtr WaitForEnd(engine::ParticleSystem* tweenObject, float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
