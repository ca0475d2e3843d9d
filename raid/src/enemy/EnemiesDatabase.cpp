/*
 * Holds the data of the enemy types and rescales their stats to the player. Read fills the list
 * from an asset. InitStatsRealation then fixes the ratios against the default character and the
 * weapons, and has to run before SetCurrentCharacterStats, which applies the current health,
 * weapon damage and difficulty through them.
 */
#include "raid/enemy/EnemiesDatabase.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

void ReadType(const engine::AssetReader& reader, const char* key, EnemyType& out) {
    if (!reader.Has(key)) return;
    const auto& v = reader.json().at(key);
    // The type may be given as a number, taken as the enum value, or as a name. An unknown name is
    // reported and out keeps its former value.
    if (v.is_number_integer()) {
        out = EnemyType(v.get<int>());
    } else if (!v.is_string() || !TryParseEnemyType(v.get<std::string>(), out)) {
        reader.Error(key, "expected an enemy type");
    }
}

}  // namespace

void EnemyData::Read(const engine::AssetReader& reader) {
    ReadType(reader, "enemyType", enemyType);
    reader.Field("prefab", prefab);
    reader.Object("stats", [this](engine::AssetReader& r) { stats.Read(r); });
    reader.Field("icon", icon);
    reader.Field("iconTint", iconTint);
}

void EnemiesDatabase::Read(engine::AssetReader& reader) {
    reader.Objects("enemies", [this](engine::AssetReader& entry, size_t) { enemies.emplace_back().Read(entry); });
}

EnemyData* EnemiesDatabase::GetEnemyData(EnemyType type) {
    for (EnemyData& data : enemies)
        if (data.enemyType == type) return &data;
    engine::Log::Error("[Enemies Database] Enemy of type " + ToString(type) + " + is not found!");
    // An unknown type falls back to the first entry, so null comes back only from an empty list.
    // The pointer leads into the vector and holds only until enemies is changed.
    return enemies.empty() ? nullptr : &enemies.front();
}

void EnemiesDatabase::InitStatsRealation(int baseCharacterHealth) {
    // These checks only report; the rescale itself copes with a missing base by keeping the
    // authored values.
    if (baseCharacterHealth <= 0)
        engine::Log::Error("[Enemies Database] The default character has no health: enemies keep their base damage");
    if (const WeaponDatabase* weapons = WeaponsController::Database())
        for (const WeaponData* weapon : weapons->Weapons())
            if (weapon->upgrades.size() < 2)
                engine::Log::Error("[Enemies Database] Weapon " + weapon->id +
                                   " has no second upgrade: enemies keep their base health against it");
    for (EnemyData& data : enemies) data.stats.InitStatsRelation(baseCharacterHealth);
}

void EnemiesDatabase::SetCurrentCharacterStats(int characterHealth, int weaponDmg) {
    const DifficultySettings& preset = BalanceController::CurrentDifficulty();
    for (EnemyData& data : enemies) data.stats.SetCurrentCreatureStats(characterHealth, weaponDmg, preset);
}
