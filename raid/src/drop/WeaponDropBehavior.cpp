/*
 * Gives the player the dropped weapon at its stored level. SetWeaponData must run before the pick;
 * a null weapon is logged and stored, and the reward then does nothing.
 */
#include "raid/drop/WeaponDropBehavior.hpp"

#include "engine/core/Log.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/weapons/WeaponData.hpp"

void WeaponDropBehavior::SetWeaponData(WeaponData* data, int level) {
    if (!data) engine::Log::Error("Weapon data is null!");
    weapon = data;
    weaponLevel = level;
}

void WeaponDropBehavior::ApplyReward(bool) {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!player || !weapon) return;
    player->SetGun(weapon, weapon->GetUpgrade(weaponLevel), true, true, true);
}
