/*
 * Heals the player on pick-up by the drop's amount. IsPickable refuses a missing character or one
 * at full health, so the item is not wasted.
 */
#include "raid/drop/HealDropBehaviour.hpp"

#include "raid/characters/CharacterBehaviour.hpp"

void HealDropBehaviour::Init(const ::DropData& drop, float availableToPick, float autoPick) {
    BaseDropBehavior::Init(drop, availableToPick, autoPick);
    amount = drop.Amount;
}

bool HealDropBehaviour::IsPickable(const CharacterBehaviour* character) const {
    return character && !character->FullHealth();
}

void HealDropBehaviour::ApplyReward(bool) {
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) player->Heal(amount);
}
