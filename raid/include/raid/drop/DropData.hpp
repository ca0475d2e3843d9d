#pragma once
// One reward of the template level flow: coins, a weapon card, a heal, a weapon or a character. Shared by
// the level data, the level controller, enemies, chests and the drop service.
#include "framework/currency/Currency.hpp"

class WeaponData;
class CharacterData;

namespace engine {
class AssetReader;
}

enum class DropableItemType : int {
    None = -1,
    Currency = 0,
    WeaponCard = 1,
    Heal = 2,
    Weapon = 3,
    Character = 4,
};

struct DropData {
    DropableItemType DropType = DropableItemType::None;
    Corvane::CurrencyType CurrencyType = Corvane::CurrencyType::Coins;
    WeaponData* Weapon = nullptr;
    int Amount = 0;
    CharacterData* Character = nullptr;
    int Level = 0;  // weapon or character level

    DropData Clone() const { return *this; }
    bool IsCoins() const {
        return DropType == DropableItemType::Currency && CurrencyType == Corvane::CurrencyType::Coins;
    }
    // {"DropType", "CurrencyType", "Weapon" (asset name), "Amount", "Character" (asset name), "Level"};
    // names resolve when loading finishes, so the record must stay where it was read.
    void Read(const engine::AssetReader& reader);
};
