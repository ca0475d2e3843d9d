#pragma once
// The template's characters, ordered by the experience level that unlocks them once initialised.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/characters/CharacterData.hpp"

class CharactersDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    // Orders the characters by required level (stable) and gives each its save object.
    void Init();
    // Null when no character has that id.
    CharacterData* GetCharacter(const std::string& id) const;
    // The first character; null for an empty database.
    CharacterData* GetDefaultCharacter() const;
    // The character before the first one the current experience level does not unlock (the last when
    // all are unlocked, the first when none is); null for an empty database.
    CharacterData* GetLastUnlockedCharacter() const;
    // The first character the current experience level does not unlock, or null.
    CharacterData* GetNextCharacterToUnlock() const;

    const std::vector<CharacterData*>& Characters() const { return characters; }

    std::vector<CharacterData*> characters;

private:
    std::vector<engine::AssetRef<CharacterData>> refs_;
};
