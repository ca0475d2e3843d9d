#include "raid/weapons/WeaponData.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "framework/save/SaveController.hpp"

void WeaponData::Read(engine::AssetReader& reader) {
    reader.Field("id", id);
    reader.Field("weaponName", weaponName);
    reader.Objects("upgrades", [this](engine::AssetReader& entry, size_t) {
        WeaponUpgrade& u = upgrades.emplace_back();
        entry.Object("damage", [&u](engine::AssetReader& range) {
            range.Field("firstValue", u.damage.firstValue);
            range.Field("secondValue", u.damage.secondValue);
        });
        entry.Field("fireRate", u.fireRate);
        entry.Field("weaponPrefab", u.weaponPrefab);
        entry.Field("rangeRadius", u.rangeRadius);
    });
}

const WeaponUpgrade* WeaponData::GetUpgrade(int index) const {
    if (upgrades.empty()) return nullptr;
    return &upgrades[std::clamp(index, 0, int(upgrades.size()) - 1)];
}

void WeaponData::Init() { save = Corvane::SaveController::GetSaveObject<WeaponSave>("Weapon_" + id); }

const WeaponUpgrade* WeaponData::GetCurrentUpgrade() const { return GetUpgrade(UpgradeLevel()); }
