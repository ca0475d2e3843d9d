#pragma once
// Names the data files may use for the enumerations (their integer values work too).
#include <map>
#include <string>

#include "raid/enemy/EnemyTier.hpp"
#include "raid/inventory/ItemTypes.hpp"

namespace itemnames {

const std::map<std::string, ItemQuality>& Qualities();
const std::map<std::string, Inventory_ItemType>& ItemTypes();
const std::map<std::string, Inventory_SlotType>& SlotTypes();
const std::map<std::string, EnemyTier>& EnemyTiers();
// The name of a kind for log lines ("Weapon"), or its number when it has none.
std::string Of(Inventory_ItemType type);

}  // namespace itemnames
