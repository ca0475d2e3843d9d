#pragma once
// The template's characters service (a component of the raid boot object; state static): the selected
// character and its saved choice, the key upgrades the difficulty balance reads, and the selection and
// upgrade events. In a raid the player's base stats come from the selected character. The statics are
// cleared when the component goes.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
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

    // Keeps and initialises the database, builds the key upgrades (ascending by key number) and
    // BasePower; the selected character is the saved one, or the default one when the saved id is
    // unknown or locked.
    void Init(CharactersDatabase* database);

    static CharacterData* SelectedCharacter();
    static CharactersDatabase* GetDatabase();
    static CharacterData* GetCharacter(const std::string& id);
    static int GetCharacterIndex(const CharacterData* character);  // -1 when not in the database
    static int BasePower();
    static CharacterData* LastUnlockedCharacter();
    static CharacterData* NextCharacterToUnlock();
    // The character exists and the experience level reaches its required level.
    static bool IsCharacterUnlocked(const CharacterData* character);
    // Stores the choice; the player character, when there is one, takes its current stats and model.
    static void SelectCharacter(CharacterData* character);
    // The "upgrade" sound and OnCharacterUpgradedEvent.
    static void OnCharacterUpgraded(CharacterData* character);
    // The power of the highest key upgrade whose number is at most `keyUpgradeNumber`; the first one's
    // when none is; 0 without key upgrades.
    static int GetCeilingUpgradePower(int keyUpgradeNumber);

    static engine::Event<CharacterData*>& OnCharacterSelectedEvent();
    static engine::Event<CharacterData*>& OnCharacterUpgradedEvent();
};
