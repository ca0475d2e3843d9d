#include "raid/characters/CharactersController.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "framework/save/SaveController.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    CharactersDatabase* database = nullptr;
    CharacterData* selectedCharacter = nullptr;
    std::shared_ptr<CharacterGlobalSave> characterSave;
    int basePower = 0;
    engine::Ref<CharactersController> owner;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void CharactersDatabase::Read(engine::AssetReader& reader) {
    reader.Refs("characters", refs_);
}

void CharactersDatabase::OnLoaded() {
    characters.clear();
    for (const auto& ref : refs_)
        if (ref) characters.push_back(ref.get());
}

void CharactersDatabase::Init() {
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

void CharactersController::OnDestroy() {
    if (S().owner.get() == this) S() = State{};
}

void CharactersController::Init(CharactersDatabase* database) {
    State& s = S();
    s = State{};
    s.owner = this;
    s.database = database;
    if (!database) return;
    database->Init();
    s.characterSave = Corvane::SaveController::GetSaveObject<CharacterGlobalSave>("characters");
    CharacterData* saved = s.characterSave ? database->GetCharacter(s.characterSave->SelectedCharacterID) : nullptr;
    s.selectedCharacter = saved ? saved : database->GetDefaultCharacter();
}

CharacterData* CharactersController::SelectedCharacter() { return S().selectedCharacter; }
CharactersDatabase* CharactersController::GetDatabase() { return S().database; }
CharacterData* CharactersController::GetCharacter(const std::string& id) {
    return S().database ? S().database->GetCharacter(id) : nullptr;
}
int CharactersController::BasePower() { return S().basePower; }
