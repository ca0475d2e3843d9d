#pragma once
// The character provider: the drop model of the character the drop names.
#include "raid/drop/IDropItem.hpp"

class CharacterDropItem final : public IDropItem {
public:
    DropableItemType DropItemType() const override { return DropableItemType::Character; }
    // Null without a character or when its model is not registered.
    const engine::ObjectTemplate* GetDropObject(const DropData& dropData) const override;
};
