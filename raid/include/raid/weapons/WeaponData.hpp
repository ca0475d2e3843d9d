#pragma once
// One gun's numbers as a ladder of upgrade entries. Inventory guns point at one of these; entries 0 to 3
// serve as their wear tiers. Only what the item texts read is here so far.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"

struct WeaponUpgrade {
    struct Range {
        int firstValue = 0;
        int secondValue = 0;
    };
    Range damage;          // damage range, both ends possible
    float fireRate = 0.0f;  // shots per second
};

class WeaponData : public engine::Asset {
public:
    std::string id;
    std::string weaponName;
    std::vector<WeaponUpgrade> upgrades;

    void Read(engine::AssetReader& reader) override;

    // The entry at `index`, clamped to the ladder; null when the ladder is empty.
    const WeaponUpgrade* GetUpgrade(int index) const;
};
