/*
 * Reads weapons, their upgrade ladders and rarities from assets, and ties each weapon to its saved
 * level. Init must follow Read, because it fits the saved level to the ladder that was loaded.
 * After that, the current and next upgrade are looked up from the saved level, and Upgrade raises
 * it and tells WeaponsController.
 */
#include "raid/weapons/WeaponData.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

// Assets are read by these names and RarityName prints them, so a respelled key no longer matches
// assets written with the old one.
const std::map<std::string, Rarity> kRarityNames = {
    {"Common", Rarity::Common}, {"Uncomon", Rarity::Uncomon}, {"Rare", Rarity::Rare},
    {"Epic", Rarity::Epic},     {"Legendary", Rarity::Legendary},
};

}  // namespace

std::string RarityName(Rarity rarity) {
    for (const auto& [name, value] : kRarityNames)
        if (value == rarity) return name;
    // A value without a name comes back as its number.
    return std::to_string(int(rarity));
}

void RarityData::Read(const engine::AssetReader& reader) {
    reader.Enum("rarity", rarity, kRarityNames);
    reader.Field("name", name);
    reader.Field("mainColor", mainColor);
    reader.Field("textColor", textColor);
}

void WeaponUpgrade::Read(const engine::AssetReader& reader) {
    reader.Field("price", price);
    int currency = int(currencyType);
    // The enum is read through an int and changed only when the field reports a value.
    if (reader.Field("currencyType", currency)) currencyType = Corvane::CurrencyType(currency);
    reader.Field("previewSprite", previewSprite);
    reader.Field("weaponPrefab", weaponPrefab);
    reader.Field("bulletPrefab", bulletPrefab);
    reader.Object("damage", [this](engine::AssetReader& r) { damage.Read(r); });
    reader.Field("rangeRadius", rangeRadius);
    // RecalculateDamage in the template gun divides by this rate, so zero must not get in.
    reader.Field("fireRate", fireRate, [](float v) { return v > 0.0f; }, "a fire rate must be above 0");
    reader.Field("spread", spread);
    reader.Field("power", power);
    reader.Object("bulletsPerShot", [this](engine::AssetReader& r) {
        // Read into a copy, so a bad pair is dropped as a whole: 0 and 5 keeps both defaults, even
        // though 5 alone would pass.
        Corvane::DuoInt value = bulletsPerShot;
        value.Read(r);
        if (value.firstValue < 1 || value.secondValue < 1)
            r.Error("firstValue", "a shot fires at least one pellet; the default is kept");
        else
            bulletsPerShot = value;
    });
    reader.Object("bulletSpeed", [this](engine::AssetReader& r) {
        Corvane::DuoFloat value = bulletSpeed;
        value.Read(r);
        // A bullet of speed 0 would not move, since its Step returns at once.
        if (value.firstValue <= 0.0f || value.secondValue <= 0.0f)
            r.Error("firstValue", "a bullet speed must be above 0; the default is kept");
        else
            bulletSpeed = value;
    });
    reader.Field("keyUpgradeNumber", keyUpgradeNumber);
}

void WeaponData::Read(engine::AssetReader& reader) {
    reader.Field("id", id);
    reader.Field("weaponName", weaponName);
    reader.Enum("rarity", rarity, kRarityNames);
    reader.Field("icon", icon);
    reader.Field("dropPrefab", dropPrefab);
    // An entry's position in upgrades is its level, starting at 0.
    reader.Objects("upgrades", [this](engine::AssetReader& entry, size_t) { upgrades.emplace_back().Read(entry); });
}

void WeaponData::Init() {
    // The save is found by id, so changing a weapon's id cuts it off from its saved progress.
    save = Corvane::SaveController::GetSaveObject<WeaponSave>("Weapon_" + id);
    if (!save || upgrades.empty()) return;
    const int last = int(upgrades.size()) - 1;
    if (save->UpgradeLevel < 0 || save->UpgradeLevel > last) {
        // On a ladder of 5 upgrades a saved level of 7 becomes 4, and -2 becomes 0.
        const int clamped = std::clamp(save->UpgradeLevel, 0, last);
        engine::Log::Warning("[Weapons Controller] Weapon " + id + ": saved upgrade level " +
                             std::to_string(save->UpgradeLevel) + " is outside its ladder, using " +
                             std::to_string(clamped));
        save->UpgradeLevel = clamped;
    }
}

// Out of range indices give the nearest end of the ladder. The pointer leads into the vector, so
// it holds only while upgrades is not resized.
const WeaponUpgrade* WeaponData::GetUpgrade(int index) const {
    if (upgrades.empty()) return nullptr;
    return &upgrades[size_t(std::clamp(index, 0, int(upgrades.size()) - 1))];
}

const WeaponUpgrade* WeaponData::GetCurrentUpgrade() const { return GetUpgrade(UpgradeLevel()); }

// Unlike GetUpgrade this does not clamp: nullptr at the top of the ladder is how Upgrade knows to
// stop.
const WeaponUpgrade* WeaponData::GetNextUpgrade() const {
    const int next = UpgradeLevel() + 1;
    return next >= 0 && next < int(upgrades.size()) ? &upgrades[size_t(next)] : nullptr;
}

void WeaponData::Upgrade() {
    if (!save || !GetNextUpgrade()) return;
    // The level is raised first because the controller mounts the gun again with the current
    // upgrade. Price and cards are not looked at here; that is left to the caller.
    save->UpgradeLevel += 1;
    WeaponsController::OnWeaponUpgraded(this);
}

const RarityData* WeaponData::GetRarityData() const { return WeaponsController::GetRarityData(rarity); }
