#pragma once
// The template weapons service (a component of the raid boot object; state static): the weapons
// database, the saved selection, cards and unlocking by cards, upgrades, and the power of the key
// upgrade stages that the difficulty balance reads. Its current weapon is the player's first gun at
// spawn, before the inventory's gun replaces it. The statics are cleared when the component goes.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "raid/weapons/WeaponData.hpp"
#include "raid/weapons/WeaponDatabase.hpp"
#include "raid/weapons/WeaponSave.hpp"

using WeaponDelagate = std::function<void(WeaponData*)>;

class WeaponsController : public engine::Component {
public:
    void OnDestroy() override;

    // Keeps the database and the save object "weapon_save", initialises every weapon, rebuilds the key
    // stages (ascending by key number, database order on ties) and unlocks every locked weapon whose
    // cards reach the price of its entry 1.
    void Init(WeaponDatabase* database);

    static WeaponsController* Instance();
    static WeaponDatabase* Database();
    static const std::vector<WeaponData*>& Weapons();
    static int BasePower();
    static int SelectedWeaponIndex();
    static void SetSelectedWeaponIndex(int index);

    static WeaponData* GetCurrentWeapon();
    // Stores the index; the player character, when there is one, mounts the selected weapon's current
    // entry (bounce) and grunts; raises NewWeaponSelected.
    static void SelectWeapon(int index);
    // The index of the first database entry that is `weapon`, or 0.
    static void SelectWeapon(const WeaponData* weapon);
    // The "upgrade" sound; the player character mounts the selected weapon's current entry with every
    // effect; raises WeaponUpgraded.
    static void OnWeaponUpgraded(WeaponData* weapon);
    // The power of the highest key stage whose number is at most `currentKeyUpgrade`; the first stage's
    // when none is; 0 without stages.
    static int GetCeilingKeyPower(int currentKeyUpgrade);
    static void AddCard(WeaponData* weapon, int amount);
    // One card per entry (a weapon listed twice gets two), then one WeaponCardsAmountChanged; nothing for
    // an empty list.
    static void AddCards(const std::vector<WeaponData*>& weapons);
    static bool IsWeaponUnlocked(const WeaponData* weapon);
    static WeaponData* GetWeapon(const std::string& id);
    static const RarityData* GetRarityData(Rarity rarity);
    // Development command: one Upgrade of every weapon.
    static void UnlockAllWeaponsDev();

    static engine::Event<>& NewWeaponSelected();
    static engine::Event<>& WeaponUpgraded();
    static engine::Event<>& WeaponCardsAmountChanged();
    static engine::Event<WeaponData*>& WeaponUnlocked();
    // The key stages as Init ordered them.
    static const std::vector<const WeaponUpgrade*>& KeyUpgradeStages();
};
