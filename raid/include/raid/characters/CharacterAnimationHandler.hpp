#pragma once
// Beside the model's animator: hands the animation events of the character's clips to the character.
#include "engine/anim/Animator.hpp"

class CharacterBehaviour;

class CharacterAnimationHandler : public engine::AnimationEventReceiver {
public:
    void Inititalise(CharacterBehaviour* characterBehaviour);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    // The end of the jump: the character shows its gun again.
    void JumpEnding();

private:
    engine::Ref<CharacterBehaviour> characterBehaviour;
};
