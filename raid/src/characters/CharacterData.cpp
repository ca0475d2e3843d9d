/*
 * Loads a character's stages and upgrade ladder from an asset and works out which upgrade and
 * which look belong to the saved level. Read has to run before Init, because Init clamps the saved
 * level to the ladder that Read filled. Until Init has fetched the save, the level counts as 0 and
 * UpgradeCharacter does nothing.
 */
#include "raid/characters/CharacterData.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/CharactersController.hpp"

void CharacterStats::Read(const engine::AssetReader& r) {
    r.Field("health", health, [](int v) { return v > 0; }, "a character's health must be above 0");
    r.Field("bulletDamageMultiplier", bulletDamageMultiplier);
    r.Field("power", power);
    r.Field("keyUpgradeNumber", keyUpgradeNumber);
}

void CharacterData::Read(engine::AssetReader& reader) {
    reader.Field("id", id);
    reader.Field("characterName", characterName);
    reader.Field("requiredLevel", requiredLevel);
    reader.Field("previewSprite", previewSprite);
    reader.Field("lockedSprite", lockedSprite);
    reader.Field("dropPrefab", dropPrefab);
    // Each entry is appended to the list, so reading twice into the same object would double the
    // stages; the same goes for the upgrades below.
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
        r.Object("stats", [&upgrade](engine::AssetReader& s) { upgrade.stats.Read(s); });
        r.Field("changeStage", upgrade.changeStage);
        r.Field("stageIndex", upgrade.stageIndex);
    });
}

void CharacterData::Init() {
    save = Corvane::SaveController::GetSaveObject<CharacterSave>("Character_" + id);
    // An empty ladder has to leave here: last would be -1, and std::clamp needs an upper bound
    // that is not below the lower one.
    if (!save || upgrades.empty()) return;
    const int last = int(upgrades.size()) - 1;
    if (save->UpgradeLevel < 0 || save->UpgradeLevel > last) {
        const int clamped = std::clamp(save->UpgradeLevel, 0, last);
        engine::Log::Warning("[Characters Controller] Character " + id + ": saved upgrade level " +
                             std::to_string(save->UpgradeLevel) + " is outside its ladder, using " +
                             std::to_string(clamped));
        // Written back into the save object, so later reads agree with it: a saved level of 7 on a
        // ladder of five upgrades becomes 4.
        save->UpgradeLevel = clamped;
    }
}

int CharacterData::GetCurrentUpgradeIndex() const { return save ? save->UpgradeLevel : 0; }

const CharacterUpgrade* CharacterData::GetUpgrade(int index) const {
    if (upgrades.empty()) return nullptr;
    // An index outside the ladder gives the nearest end: with five upgrades, 9 returns the last
    // and -1 the first.
    return &upgrades[size_t(std::clamp(index, 0, int(upgrades.size()) - 1))];
}

const CharacterUpgrade* CharacterData::GetCurrentUpgrade() const { return GetUpgrade(GetCurrentUpgradeIndex()); }

const CharacterUpgrade* CharacterData::GetNextUpgrade() const {
    const int next = GetCurrentUpgradeIndex() + 1;
    // Not clamped, unlike GetUpgrade: null means the top is reached, and UpgradeCharacter relies
    // on that to stop.
    return next >= 0 && next < int(upgrades.size()) ? &upgrades[size_t(next)] : nullptr;
}

namespace {

// The upgrade at or below `index` (clamped) that last changed the stage, or -1.
int StageUpgradeIndex(const std::vector<CharacterUpgrade>& upgrades, int index) {
    if (upgrades.empty()) return -1;
    // Walks down from the given level. With changeStage set on upgrades 0 and 3, level 5 tries 5,
    // 4 and 3 and returns 3, while level 2 returns 0.
    for (int i = std::clamp(index, 0, int(upgrades.size()) - 1); i >= 0; --i)
        if (upgrades[size_t(i)].changeStage) return i;
    return -1;
}

}  // namespace

const CharacterStageData* CharacterData::GetStage(int index) const {
    if (stages.empty()) return nullptr;
    const int upgrade = StageUpgradeIndex(upgrades, index);
    // No upgrade up to this level has changed the look, so the first stage applies.
    if (upgrade < 0) return &stages.front();
    const int stage = std::clamp(upgrades[size_t(upgrade)].stageIndex, 0, int(stages.size()) - 1);
    return &stages[size_t(stage)];
}

const CharacterStageData* CharacterData::GetCurrentStage() const { return GetStage(GetCurrentUpgradeIndex()); }

int CharacterData::GetCurrentStageIndex() const {
    return std::max(StageUpgradeIndex(upgrades, GetCurrentUpgradeIndex()), 0);
}

void CharacterData::UpgradeCharacter() {
    if (!save || !GetNextUpgrade()) return;
    // The level goes up before the controller is told, so whatever it reads from this character is
    // already the new upgrade.
    save->UpgradeLevel += 1;
    CharactersController::OnCharacterUpgraded(this);
}

bool CharacterData::IsSelected() const { return CharactersController::SelectedCharacter() == this; }

bool CharacterData::IsUnlocked() const { return CharactersController::IsCharacterUnlocked(this); }
