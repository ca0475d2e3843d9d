/*
 * Holds the character roster, the current selection and the table of key upgrades behind static
 * functions. They share a single State, which Init fills from the database, the save and the
 * player's level; until then lookups give null, -1 or 0. Selecting a character updates the state
 * and the save, then the player in the scene, and last tells the listeners. The roster is kept
 * sorted by required level, and the unlock queries depend on that order.
 */
#include "raid/characters/CharactersController.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Templates.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "ServiceState.hpp"

namespace {

// The entries of keyUpgrades point into the characters' own upgrade lists, so those lists must not
// grow or be reordered after Init.
struct State {
    CharactersDatabase* database = nullptr;
    CharacterData* selectedCharacter = nullptr;
    std::shared_ptr<CharacterGlobalSave> characterSave;
    std::vector<const CharacterUpgrade*> keyUpgrades;
    int basePower = 0;
    engine::Ref<CharactersController> owner;
    engine::Event<CharacterData*> selected;
    engine::Event<CharacterData*> upgraded;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void CharactersDatabase::Read(engine::AssetReader& reader) { reader.Refs("characters", refs_); }

// Builds the plain pointer list from the references that Read collected, leaving out empty ones.
// Clearing first keeps a repeated load from doubling the roster.
void CharactersDatabase::OnLoaded() {
    characters.clear();
    for (const auto& ref : refs_)
        if (ref) characters.push_back(ref.get());
}

void CharactersDatabase::Init() {
    // The default, last unlocked and next to unlock lookups all need ascending levels. The stable
    // sort keeps characters of equal level in their asset order.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const CharacterData* a, const CharacterData* b) { return a->requiredLevel < b->requiredLevel; });
    for (CharacterData* c : characters) c->Init();
}

CharacterData* CharactersDatabase::GetCharacter(const std::string& id) const {
    for (CharacterData* c : characters)
        if (c->id == id) return c;
    return nullptr;
}

CharacterData* CharactersDatabase::GetDefaultCharacter() const {
    return characters.empty() ? nullptr : characters.front();
}

CharacterData* CharactersDatabase::GetLastUnlockedCharacter() const {
    if (characters.empty()) return nullptr;
    const int level = ExperienceController::CurrentLevel();
    // With required levels 1, 5 and 10 at level 7, the first one above is index 2, so index 1 is
    // returned. If even the first is still locked it is returned all the same, so a roster that is
    // not empty never yields null.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i]->requiredLevel > level) return characters[i == 0 ? 0 : i - 1];
    return characters.back();
}

CharacterData* CharactersDatabase::GetNextCharacterToUnlock() const {
    const int level = ExperienceController::CurrentLevel();
    // In the sorted roster the first character above the level is the nearest one; null means
    // everything is unlocked.
    for (CharacterData* c : characters)
        if (c->requiredLevel > level) return c;
    return nullptr;
}

void CharactersController::OnDestroy() {
    // Only the controller that last ran Init may clear the state, so an old one destroyed late
    // does not wipe its successor's data. Clearing also drops the listeners of both events.
    if (S().owner.get() == this) S() = State{};
}

void CharactersController::Init(CharactersDatabase* database) {
    State& s = S();
    s.owner = this;
    s.database = database;
    // Reset before the null check, so a missing database does not leave the previous selection and
    // upgrades in place. Listeners of the events are kept.
    s.selectedCharacter = nullptr;
    s.keyUpgrades.clear();
    s.basePower = 0;
    if (!database) return;
    database->Init();
    s.characterSave = Corvane::SaveController::GetSaveObject<CharacterGlobalSave>("characters");
    for (const CharacterData* character : database->characters)
        for (const CharacterUpgrade& upgrade : character->upgrades) {
            // A number of -1 marks an upgrade outside the key series. Number 0 supplies the base
            // power; if several have it, the last one read counts.
            if (upgrade.stats.keyUpgradeNumber == -1) continue;
            s.keyUpgrades.push_back(&upgrade);
            if (upgrade.stats.keyUpgradeNumber == 0) s.basePower = upgrade.stats.power;
        }
    std::stable_sort(s.keyUpgrades.begin(), s.keyUpgrades.end(), [](const CharacterUpgrade* a, const CharacterUpgrade* b) {
        return a->stats.keyUpgradeNumber < b->stats.keyUpgradeNumber;
    });
    CharacterData* saved = s.characterSave ? database->GetCharacter(s.characterSave->SelectedCharacterID) : nullptr;
    // A saved character counts only if the current level still unlocks it, so the experience level
    // must be ready before Init. The fallback does not overwrite the saved id.
    s.selectedCharacter = saved && IsCharacterUnlocked(saved) ? saved : database->GetDefaultCharacter();
}

CharacterData* CharactersController::SelectedCharacter() { return S().selectedCharacter; }
CharactersDatabase* CharactersController::GetDatabase() { return S().database; }

CharacterData* CharactersController::GetCharacter(const std::string& id) {
    return S().database ? S().database->GetCharacter(id) : nullptr;
}

int CharactersController::GetCharacterIndex(const CharacterData* character) {
    if (!S().database) return -1;
    const std::vector<CharacterData*>& all = S().database->characters;
    // The index is the position in the sorted roster, not in the asset.
    const auto it = std::find(all.begin(), all.end(), character);
    return it == all.end() ? -1 : int(it - all.begin());
}

int CharactersController::BasePower() { return S().basePower; }

CharacterData* CharactersController::LastUnlockedCharacter() {
    return S().database ? S().database->GetLastUnlockedCharacter() : nullptr;
}

CharacterData* CharactersController::NextCharacterToUnlock() {
    return S().database ? S().database->GetNextCharacterToUnlock() : nullptr;
}

bool CharactersController::IsCharacterUnlocked(const CharacterData* character) {
    return character && ExperienceController::CurrentLevel() >= character->requiredLevel;
}

void CharactersController::SelectCharacter(CharacterData* character) {
    State& s = S();
    // Choosing the current character again ends here, so it causes no model swap and no event.
    if (!character || character == s.selectedCharacter) return;
    s.selectedCharacter = character;
    if (s.characterSave) s.characterSave->SelectedCharacterID = character->id;
    // Without a player in the scene, only the selection and the save change.
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) {
        if (const CharacterUpgrade* upgrade = character->GetCurrentUpgrade()) player->SetStats(upgrade->stats);
        const CharacterStageData* stage = character->GetCurrentStage();
        if (stage && !stage->prefab.empty())
            player->SetGraphics(engine::Templates::Find(stage->prefab), false, false);
    }
    // Raised last, so listeners already find the new selection, save and player in place.
    s.selected.Invoke(character);
}

void CharactersController::OnCharacterUpgraded(CharacterData* character) {
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->upgrade);
    S().upgraded.Invoke(character);
}

int CharactersController::GetCeilingUpgradePower(int keyUpgradeNumber) {
    const std::vector<const CharacterUpgrade*>& keys = S().keyUpgrades;
    if (keys.empty()) return 0;
    // Walks down from the highest number to the first that does not exceed the request. With keys
    // 0, 2 and 4, a request for 3 gives the power of key 2; a request below the lowest key gets
    // the lowest key's power.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if ((*it)->stats.keyUpgradeNumber <= keyUpgradeNumber) return (*it)->stats.power;
    return keys.front()->stats.power;
}

engine::Event<CharacterData*>& CharactersController::OnCharacterSelectedEvent() { return S().selected; }
engine::Event<CharacterData*>& CharactersController::OnCharacterUpgradedEvent() { return S().upgraded; }
