#pragma once
// The raid's settings asset: every service's database, the player and level templates, the chest
// presets, the drop settings and the level types. Initialised once per run by GameInitModule and kept
// as the static settings from then on. Any area may read it.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "framework/currency/CurrencyAmount.hpp"
#include "raid/chest/ChestData.hpp"
#include "raid/level/LevelTypeSettings.hpp"

class BalanceDatabase;
class CharactersDatabase;
class DropableItemSettings;
class EnemiesDatabase;
class ExperienceDatabase;
class LevelsDatabase;
class WeaponDatabase;

class GameSettings : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Becomes the static settings; maps the level types (a repeated type logs and is skipped); starts the
    // drop service.
    void Init();
    void Unload();
    // The stored instance, or null before Init.
    static GameSettings* GetSettings();
    static void ResetSettings();
    // Null (logged) for a type without an entry.
    const LevelTypeSettings* GetLevelSettings(LevelType type) const;
    // The first preset of that type; null (logged) without one.
    const ChestData* GetChestData(LevelChestType type) const;

    ::LevelsDatabase* LevelsDatabase() const { return levelsDatabase.get(); }
    ::CharactersDatabase* CharactersDatabase() const { return charactersDatabase.get(); }
    ::WeaponDatabase* WeaponDatabase() const { return weaponDatabase.get(); }
    ::ExperienceDatabase* ExperienceDatabase() const { return experienceDatabase.get(); }
    ::BalanceDatabase* BalanceDatabase() const { return balanceDatabase.get(); }
    ::EnemiesDatabase* EnemiesDatabase() const { return enemiesDatabase.get(); }
    const std::string& PlayerPrefab() const { return playerPrefab; }
    float InvulnerabilityAfrerReviveDuration() const { return invulnerabilityAfrerReviveDuration; }
    bool UseAttackButton() const { return useAttackButton; }
    const std::string& BackWallCollider() const { return backWallCollider; }
    const std::vector<ChestData>& GetChestDatas() const { return chestData; }
    DropableItemSettings* DropSettings() const { return dropSettings.get(); }
    const std::vector<LevelTypeSettings>& LevelTypes() const { return levelTypes; }

    engine::AssetRef<::LevelsDatabase> levelsDatabase;
    engine::AssetRef<::CharactersDatabase> charactersDatabase;
    engine::AssetRef<::WeaponDatabase> weaponDatabase;
    engine::AssetRef<::ExperienceDatabase> experienceDatabase;
    engine::AssetRef<::BalanceDatabase> balanceDatabase;
    engine::AssetRef<::EnemiesDatabase> enemiesDatabase;
    std::string playerPrefab;  // object template of the player character
    float invulnerabilityAfrerReviveDuration = 0.0f;
    bool useAttackButton = false;
    std::string backWallCollider;  // object template placed behind the level; empty: none
    std::vector<ChestData> chestData;
    engine::AssetRef<DropableItemSettings> dropSettings;
    std::vector<LevelTypeSettings> levelTypes;
    std::string defaultWorldSprite;
    Corvane::CurrencyAmount revivePrice;
    std::map<LevelType, int> levelTypesLink;
};
