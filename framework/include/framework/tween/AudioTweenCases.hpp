/*
 * Declares a stateless builder that takes an audio source, a target volume and timing, and returns
 * the tween case for the caller to hold.
 */
#pragma once
// Builders on audio sources.
#include "engine/audio/AudioSource.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class AudioTweenCases {
public:
    static TweenCasePtr DOVolume(engine::AudioSource* tweenObject, float resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
};

}  // namespace Corvane
