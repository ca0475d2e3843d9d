#include "raid/characters/CharacterData.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "framework/save/SaveController.hpp"

namespace {

void ReadStats(const engine::AssetReader& r, CharacterStats& s) {
    r.Field("health", s.health);
    r.Field("bulletDamageMultiplier", s.bulletDamageMultiplier);
    r.Field("power", s.power);
    r.Field("keyUpgradeNumber", s.keyUpgradeNumber);
}

}  // namespace

void CharacterData::Read(engine::AssetReader& reader) {
    reader.Field("id", id);
    reader.Field("characterName", characterName);
    reader.Field("requiredLevel", requiredLevel);
    reader.Field("previewSprite", previewSprite);
    reader.Field("lockedSprite", lockedSprite);
    reader.Field("dropPrefab", dropPrefab);
    reader.Objects("stages", [this](engine::AssetReader& r, size_t) {
        CharacterStageData& stage = stages.emplace_back();
        r.Field("previewSprite", stage.previewSprite);
        r.Field("lockedSprite", stage.lockedSprite);
        r.Field("prefab", stage.prefab);
        r.Field("healthBarOffset", stage.healthBarOffset);
    });
    reader.Objects("upgrades", [this](engine::AssetReader& r, size_t) {
        CharacterUpgrade& upgrade = upgrades.emplace_back();
        r.Field("currencyType", upgrade.currencyType);
        r.Field("price", upgrade.price);
        r.Object("stats", [&upgrade](engine::AssetReader& s) { ReadStats(s, upgrade.stats); });
        r.Field("changeStage", upgrade.changeStage);
        r.Field("stageIndex", upgrade.stageIndex);
    });
}

void CharacterData::Init() { save = Corvane::SaveController::GetSaveObject<CharacterSave>("Character_" + id); }

int CharacterData::GetCurrentUpgradeIndex() const { return save ? save->UpgradeLevel : 0; }

const CharacterUpgrade* CharacterData::GetUpgrade(int index) const {
    if (upgrades.empty()) return nullptr;
    return &upgrades[size_t(std::clamp(index, 0, int(upgrades.size()) - 1))];
}

const CharacterUpgrade* CharacterData::GetCurrentUpgrade() const { return GetUpgrade(GetCurrentUpgradeIndex()); }

const CharacterStageData* CharacterData::GetStage(int index) const {
    if (stages.empty()) return nullptr;
    if (!upgrades.empty()) {
        for (int i = std::clamp(index, 0, int(upgrades.size()) - 1); i >= 0; --i) {
            const CharacterUpgrade& u = upgrades[size_t(i)];
            if (u.changeStage && u.stageIndex >= 0 && size_t(u.stageIndex) < stages.size())
                return &stages[size_t(u.stageIndex)];
        }
    }
    return &stages.front();
}

const CharacterStageData* CharacterData::GetCurrentStage() const { return GetStage(GetCurrentUpgradeIndex()); }
