#pragma once
// Gets the events of the clips that the animator on its object plays.
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AnimationEventReceiver : public Component {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
