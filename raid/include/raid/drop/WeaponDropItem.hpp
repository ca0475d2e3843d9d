#pragma once
// The weapon provider: the drop model of the weapon the drop names.
#include "raid/drop/IDropItem.hpp"

class WeaponDropItem final : public IDropItem {
public:
    DropableItemType DropItemType() const override { return DropableItemType::Weapon; }
    // Null without a weapon or when its model is not registered.
    const engine::ObjectTemplate* GetDropObject(const DropData& dropData) const override;
};
