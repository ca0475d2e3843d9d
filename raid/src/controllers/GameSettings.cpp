/*
 * Loads the game's central settings and makes them reachable through one static pointer. Read
 * fills the database links, presets and level types. Init then publishes the instance, initialises
 * the level types, indexes them by type and passes the drop settings on. Unload reverses the level
 * type and drop steps but keeps the pointer, which ResetSettings clears.
 */
#include "raid/controllers/GameSettings.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "raid/balance/BalanceDatabase.hpp"
#include "raid/characters/CharactersDatabase.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/experience/ExperienceDatabase.hpp"
#include "raid/level/LevelsDatabase.hpp"
#include "raid/weapons/WeaponDatabase.hpp"
#include "ServiceState.hpp"

namespace {
struct State {
    // A plain pointer that does not own the settings, so it must be reset before they are
    // destroyed. It is null until Init runs.
    GameSettings* settings = nullptr;
};
State& S() { return ServiceState<State>(); }
}  // namespace

void GameSettings::Read(engine::AssetReader& reader) {
    reader.Ref("levelsDatabase", levelsDatabase);
    reader.Ref("charactersDatabase", charactersDatabase);
    reader.Ref("weaponDatabase", weaponDatabase);
    reader.Ref("experienceDatabase", experienceDatabase);
    reader.Ref("balanceDatabase", balanceDatabase);
    reader.Ref("enemiesDatabase", enemiesDatabase);
    reader.Field("playerPrefab", playerPrefab);
    reader.Field("invulnerabilityAfrerReviveDuration", invulnerabilityAfrerReviveDuration);
    reader.Field("useAttackButton", useAttackButton);
    reader.Field("backWallCollider", backWallCollider);
    reader.Objects("chestData", [this](engine::AssetReader& r, size_t) { chestData.emplace_back().Read(r); });
    reader.Ref("dropSettings", dropSettings);
    reader.Objects("levelTypes", [this](engine::AssetReader& r, size_t) { levelTypes.emplace_back().Read(r); });
    reader.Field("defaultWorldSprite", defaultWorldSprite);
    reader.Object("revivePrice", [this](engine::AssetReader& r) {
        int currency = int(revivePrice.currencyType);
        // The currency is stored as a number, so it is read into an int and cast. It is assigned
        // only if the field was read; otherwise the default stays.
        if (r.Field("currencyType", currency)) revivePrice.currencyType = Corvane::CurrencyType(currency);
        r.Field("amount", revivePrice.amount);
    });
}

void GameSettings::Init() {
    S().settings = this;
    // Emptied first, so a repeated Init does not report its own earlier entries as duplicates.
    levelTypesLink.clear();
    for (size_t i = 0; i < levelTypes.size(); ++i) {
        LevelTypeSettings& entry = levelTypes[i];
        // The first entry of a type wins. If entries 0 and 2 share a type, the link keeps 0, and
        // entry 2 is neither initialised nor reachable by type.
        if (levelTypesLink.contains(entry.levelType)) {
            engine::Log::Error("[Levels]: Duplicate is found - " + std::to_string(int(entry.levelType)));
            continue;
        }
        entry.Init();
        levelTypesLink.emplace(entry.levelType, int(i));
    }
    Drop::Init(dropSettings.get());
}

void GameSettings::Unload() {
    for (LevelTypeSettings& entry : levelTypes) entry.Unload();
    // From here GetLevelSettings logs an error and returns null for each type until Init runs
    // again.
    levelTypesLink.clear();
    Drop::Unload();
}

GameSettings* GameSettings::GetSettings() { return S().settings; }

void GameSettings::ResetSettings() { S().settings = nullptr; }

const LevelTypeSettings* GameSettings::GetLevelSettings(LevelType type) const {
    auto it = levelTypesLink.find(type);
    if (it == levelTypesLink.end()) {
        engine::Log::Error("[Levels]: Level with type '" + std::to_string(int(type)) + "' is missing");
        return nullptr;
    }
    // Points into the vector, so it is valid only while levelTypes is not resized.
    return &levelTypes[size_t(it->second)];
}

const ChestData* GameSettings::GetChestData(LevelChestType type) const {
    // Searched in list order, so the first preset of a type is the one returned. Callers must
    // handle null for a type without a preset.
    for (const ChestData& data : chestData)
        if (data.type == type) return &data;
    engine::Log::Error("[Level]: Chest preset with type " + std::to_string(int(type)) + " is missing!");
    return nullptr;
}
