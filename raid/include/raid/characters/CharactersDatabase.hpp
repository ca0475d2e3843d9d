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

    const std::vector<CharacterData*>& Characters() const { return characters; }

    std::vector<CharacterData*> characters;

private:
    std::vector<engine::AssetRef<CharacterData>> refs_;
};
