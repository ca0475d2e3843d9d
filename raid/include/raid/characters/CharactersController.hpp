#pragma once
// The template's characters service (a component of the raid boot object; state static): the selected
// character and its saved choice. In a raid the player's base stats and model come from it.
//
// Face for the raid boot: Init, the selection and its save. The characters owner fills in the key
// upgrades, BasePower, GetCeilingUpgradePower, the unlock queries, selection and upgrade events, and
// clears the statics when the component is destroyed.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.hpp"
#include "framework/save/ISaveObject.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/characters/CharactersDatabase.hpp"

// Save object "characters".
class CharacterGlobalSave final : public Corvane::ISaveObject {
public:
    void Flush() override {}
    std::string SelectedCharacterID;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CharacterGlobalSave, SelectedCharacterID)
};

class CharactersController : public engine::Component {
public:
    void OnDestroy() override;

    // Keeps and initialises the database; the selected character is the saved one, or the default one
    // when the saved id is unknown.
    void Init(CharactersDatabase* database);

    static CharacterData* SelectedCharacter();
    static CharactersDatabase* GetDatabase();
    static CharacterData* GetCharacter(const std::string& id);
    static int BasePower();
};
