/*
 * Finds the template named by the dropped weapon, or returns null if the drop carries none.
 */
#include "raid/drop/WeaponDropItem.hpp"

#include "engine/core/Templates.hpp"
#include "raid/weapons/WeaponData.hpp"

const engine::ObjectTemplate* WeaponDropItem::GetDropObject(const DropData& dropData) const {
    return dropData.Weapon ? engine::Templates::Find(dropData.Weapon->dropPrefab) : nullptr;
}
