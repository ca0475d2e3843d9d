#pragma once
// One gun as a ladder of upgrade entries. Inventory guns point at one of these and mount entries 0 to 3
// as their wear tiers (new to worn); the template progression unlocks and climbs the ladder, keeping the
// reached entry in the save object "Weapon_" + id.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/weapons/Rarity.hpp"
#include "raid/weapons/WeaponSave.hpp"
#include "raid/weapons/WeaponUpgrade.hpp"

struct RarityData;

class WeaponData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Attaches the save object "Weapon_" + id; a saved level outside the ladder is clamped (logged).
    void Init();
    // The entry at `index`, clamped to the ladder; null when the ladder is empty.
    const WeaponUpgrade* GetUpgrade(int index) const;
    // The entry at the saved upgrade level (clamped); null when the ladder is empty.
    const WeaponUpgrade* GetCurrentUpgrade() const;
    int GetCurrentUpgradeIndex() const { return UpgradeLevel(); }
    // The entry after the saved level, or null at the last one.
    const WeaponUpgrade* GetNextUpgrade() const;
    bool IsMaxUpgrade() const { return GetNextUpgrade() == nullptr; }
    // One entry up and the weapons service told; nothing at the last entry.
    void Upgrade();

    int UpgradeLevel() const { return save ? save->UpgradeLevel : 0; }
    int CardsAmount() const { return save ? save->CardsAmount : 0; }
    // The weapons service's record of this weapon's rarity; null without one.
    const RarityData* GetRarityData() const;

    // --- editor fields
    std::string id;
    std::string weaponName;
    Rarity rarity = Rarity::Common;
    std::string icon;        // sprite
    std::string dropPrefab;  // the card model of template levels
    std::vector<WeaponUpgrade> upgrades;

    std::shared_ptr<WeaponSave> save;  // attached by Init
};
