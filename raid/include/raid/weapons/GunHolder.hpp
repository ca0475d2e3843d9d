#pragma once
// Where a gun model wants the character's hands: a default pair of hand points on the gun, and pairs for
// particular template characters.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

class CharacterData;

class GunHolder {
public:
    struct HolderData {
        engine::Ref<engine::Transform> LeftHandHolder;
        engine::Ref<engine::Transform> RightHandHolder;
    };
    struct CharacterHolderData {
        const CharacterData* character = nullptr;
        HolderData holderData;
    };

    // The first override for `character`, else the default.
    const HolderData& GetHolderData(const CharacterData* character) const;

    HolderData defaultHolderData;
    std::vector<CharacterHolderData> holderDataOverrides;
};
