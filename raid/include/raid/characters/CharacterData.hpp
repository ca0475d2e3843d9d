#pragma once
// One character of the template's character progression: its models (stages), its upgrade ladder and
// its saved upgrade level. In a raid the player takes the selected character's current upgrade stats
// and the current stage's health-bar offset.
//
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"
#include "framework/save/ISaveObject.hpp"

namespace engine {
class AssetReader;
}

struct CharacterStats {
    int health = 100;                     // maximum health, above 0
    float bulletDamageMultiplier = 1.0f;
    int power = 0;
    int keyUpgradeNumber = -1;            // -1: not a key upgrade

    // Refuses a health of 0 or below (logged, default kept).
    void Read(const engine::AssetReader& reader);
};

struct CharacterStageData {
    std::string previewSprite;
    std::string lockedSprite;
    std::string prefab;                   // object template of the model
    engine::Vector3 healthBarOffset{0.0f, 2.5f, 0.0f};
};

struct CharacterUpgrade {
    int currencyType = 0;
    int price = 0;
    CharacterStats stats;
    bool changeStage = false;
    int stageIndex = 0;
};

// Save object "Character_" + id.
class CharacterSave final : public Corvane::ISaveObject {
public:
    void Flush() override {}
    int UpgradeLevel = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CharacterSave, UpgradeLevel)
};

class CharacterData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Attaches the save object "Character_" + id; a saved level outside the ladder is clamped (logged).
    void Init();
    // The upgrade at the saved level, clamped to the ladder; null for an empty ladder.
    const CharacterUpgrade* GetCurrentUpgrade() const;
    const CharacterUpgrade* GetUpgrade(int index) const;
    int GetCurrentUpgradeIndex() const;
    // The stage of the nearest upgrade at or below `index` that changes stage; stage 0 without one.
    const CharacterStageData* GetStage(int index) const;
    const CharacterStageData* GetCurrentStage() const;
    // The index of the upgrade that chose the current stage (0 without one).
    int GetCurrentStageIndex() const;
    // The upgrade after the saved level, or null at the last one.
    const CharacterUpgrade* GetNextUpgrade() const;
    bool IsMaxUpgrade() const { return GetNextUpgrade() == nullptr; }
    // One upgrade up and the characters service told; nothing at the last one.
    void UpgradeCharacter();
    bool IsSelected() const;
    bool IsUnlocked() const;

    const std::string& Id() const { return id; }
    const std::vector<CharacterUpgrade>& Upgrades() const { return upgrades; }
    const std::vector<CharacterStageData>& Stages() const { return stages; }
    int RequiredLevel() const { return requiredLevel; }
    CharacterSave* Save() const { return save.get(); }
    const std::string& CharacterName() const { return characterName; }

    std::string id;
    std::string characterName;
    int requiredLevel = 0;
    std::string previewSprite;
    std::string lockedSprite;
    std::string dropPrefab;
    std::vector<CharacterStageData> stages;
    std::vector<CharacterUpgrade> upgrades;
    std::shared_ptr<CharacterSave> save;
};
