/*
 * Finds the template named by the dropped character's own record, or returns null if the drop
 * carries no character.
 */
#include "raid/drop/CharacterDropItem.hpp"

#include "engine/core/Templates.hpp"
#include "raid/characters/CharacterData.hpp"

const engine::ObjectTemplate* CharacterDropItem::GetDropObject(const DropData& dropData) const {
    return dropData.Character ? engine::Templates::Find(dropData.Character->dropPrefab) : nullptr;
}
