/*
 * Changes the player into the dropped character when the item is collected. SetCharacterData must
 * run before the pick, since ApplyReward works from the stored pointer and level.
 */
#include "raid/drop/CharacterDropBehavior.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharacterData.hpp"

void CharacterDropBehavior::SetCharacterData(CharacterData* data, int level) {
    if (!data) engine::Log::Error("Character data is null!");
    // Null is logged but still stored; ApplyReward then returns without changing the player.
    character = data;
    characterLevel = level;
}

void CharacterDropBehavior::ApplyReward(bool) {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!player || !character) return;
    if (const CharacterStageData* stage = character->GetStage(characterLevel))
        player->SetGraphics(engine::Templates::Find(stage->prefab), true, true);
    if (const CharacterUpgrade* upgrade = character->GetUpgrade(characterLevel)) player->SetStats(upgrade->stats);
}
