#pragma once
// The animation subsystem in one include, and the registration of its data asset types.
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/Rig.hpp"
#include "engine/anim/TwoBoneIKConstraint.hpp"

namespace engine {
// Makes "AnimationClip" and "AnimatorController" loadable from content/.
void RegisterAnimationAssetTypes();
}  // namespace engine
