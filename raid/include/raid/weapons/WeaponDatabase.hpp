#pragma once
// The template weapons database: every gun asset in order, and the rarity records.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/weapons/RarityData.hpp"
#include "raid/weapons/WeaponData.hpp"

class WeaponDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    // The first weapon with that id; otherwise logs "Weapon with id ($<id>) can't be found" and returns
    // the first weapon (null for an empty database).
    WeaponData* GetWeapon(const std::string& id) const;
    // The entry at index modulo the count (negative indexes count back from the end); null for an empty
    // database.
    WeaponData* GetWeaponByIndex(int index) const;
    // The first record of that rarity; otherwise logs "Rarity data of type: <name> is not found" and
    // returns the first record (null without records).
    const RarityData* GetRarityData(Rarity rarity) const;

    const std::vector<WeaponData*>& Weapons() const { return weapons; }
    const std::vector<RarityData>& RaritySettings() const { return raritySettings; }

    std::vector<WeaponData*> weapons;
    std::vector<RarityData> raritySettings;

private:
    std::vector<engine::AssetRef<WeaponData>> refs_;
};
