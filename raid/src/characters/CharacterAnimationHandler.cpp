/*
 * Passes the animation event named "JumpEnding" on as a SpawnWeapon call to the character handed
 * in earlier, and does nothing when there is none.
 */
#include "raid/characters/CharacterAnimationHandler.hpp"

#include "raid/characters/CharacterBehaviour.hpp"

void CharacterAnimationHandler::Inititalise(CharacterBehaviour* character) { characterBehaviour = character; }

void CharacterAnimationHandler::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "JumpEnding") JumpEnding();
}

void CharacterAnimationHandler::JumpEnding() {
    if (CharacterBehaviour* character = characterBehaviour.get()) character->SpawnWeapon();
}
