#pragma once
// One gun's numbers as a ladder of upgrade entries. Inventory guns point at one of these; entries 0 to 3
// serve as their wear tiers. Only what the item texts and the raid boot read is here so far.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/weapons/WeaponSave.hpp"

struct WeaponUpgrade {
    struct Range {
        int firstValue = 0;
        int secondValue = 0;
    };
    Range damage;          // damage range, both ends possible
    float fireRate = 0.0f;  // shots per second
    std::string weaponPrefab;  // object template of the gun model; empty: none
    float rangeRadius = 0.0f;  // radius of the enemy detector and the aim ring
};

class WeaponData : public engine::Asset {
public:
    std::string id;
    std::string weaponName;
    std::vector<WeaponUpgrade> upgrades;

    void Read(engine::AssetReader& reader) override;

    // The entry at `index`, clamped to the ladder; null when the ladder is empty.
    const WeaponUpgrade* GetUpgrade(int index) const;
    // Attaches the save object "Weapon_" + id.
    void Init();
    // The entry at the saved upgrade level (clamped); null when the ladder is empty.
    const WeaponUpgrade* GetCurrentUpgrade() const;
    int UpgradeLevel() const { return save ? save->UpgradeLevel : 0; }

    std::shared_ptr<WeaponSave> save;
};
