#pragma once
// The model of a character: the component on a costume's body template. It carries the animator, the
// two hand constraints and the attachment points of the head and backpack models.
//
// So far only what the display characters read; the player character's graphics (movement blend,
// shooting layer, ragdoll, effects) fill it in.
#include "engine/anim/Animator.hpp"
#include "engine/anim/TwoBoneIKConstraint.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

class BaseCharacterGraphics : public engine::Component {
public:
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::TwoBoneIKConstraint> leftHandRig;
    engine::Ref<engine::TwoBoneIKConstraint> rightHandRig;
    engine::Ref<engine::Transform> HeadRoot;      // the head model goes here
    engine::Ref<engine::Transform> BackpackRoot;  // the backpack model goes here
};
