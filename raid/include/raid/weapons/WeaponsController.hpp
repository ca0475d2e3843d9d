#pragma once
// The template weapons service (a component of the raid boot object; state static): the weapons
// database, the saved selection and each weapon's save. Its current weapon is the player's first gun
// at spawn, before the inventory's gun replaces it.
//
// Face for the raid boot: Init and GetCurrentWeapon. The weapons owner fills in the key upgrade
// stages, BasePower, GetCeilingKeyPower, unlocking by cards, selection and upgrade with their events.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/weapons/WeaponData.hpp"
#include "raid/weapons/WeaponDatabase.hpp"
#include "raid/weapons/WeaponSave.hpp"

class WeaponsController : public engine::Component {
public:
    void OnDestroy() override;

    // Keeps the database, takes the save object "weapon_save" and initialises every weapon.
    void Init(WeaponDatabase* database);

    static WeaponsController* Instance();
    static WeaponDatabase* Database();
    static WeaponData* GetCurrentWeapon();
    static int SelectedWeaponIndex();
    static bool IsWeaponUnlocked(const WeaponData* weapon);
    // One card per entry (a weapon listed twice gets two); nothing for an empty list.
    static void AddCards(const std::vector<WeaponData*>& weapons);
};
