#pragma once
// A character on the ground: the player takes the look of its stage and the stats of its upgrade at the
// drop's level.
#include "raid/drop/BaseDropBehavior.hpp"

class CharacterData;

class CharacterDropBehavior : public BaseDropBehavior {
public:
    // No character logs "Character data is null!".
    void SetCharacterData(CharacterData* data, int level);
    CharacterData* Character() const { return character; }

protected:
    void ApplyReward(bool autoReward) override;

private:
    CharacterData* character = nullptr;
    int characterLevel = 0;
};
