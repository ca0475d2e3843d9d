#pragma once
// The template weapons database: every gun asset in order.
//
// Face for the raid boot: the list and the look-ups the weapons service needs. The weapons owner adds
// the rarity records (`raritySettings`, `GetRarityData`).
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/weapons/WeaponData.hpp"

class WeaponDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    // The first weapon with that id; otherwise logs "Weapon with id ($<id>) can't be found" and returns
    // the first weapon (null for an empty database).
    WeaponData* GetWeapon(const std::string& id) const;
    // The entry at index modulo the count; null for an empty database.
    WeaponData* GetWeaponByIndex(int index) const;

    const std::vector<WeaponData*>& Weapons() const { return weapons; }

    std::vector<WeaponData*> weapons;

private:
    std::vector<engine::AssetRef<WeaponData>> refs_;
};
