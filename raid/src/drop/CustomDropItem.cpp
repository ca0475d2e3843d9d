/*
 * Lets settings data supply a drop template by name for a chosen item type. Read fills in the type
 * and name, and GetDropObject looks the name up on each call.
 */
#include "raid/drop/CustomDropItem.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"

namespace {
const std::map<std::string, DropableItemType> kTypeNames{
    {"None", DropableItemType::None},     {"Currency", DropableItemType::Currency},
    {"WeaponCard", DropableItemType::WeaponCard}, {"Heal", DropableItemType::Heal},
    {"Weapon", DropableItemType::Weapon}, {"Character", DropableItemType::Character}};
}

const engine::ObjectTemplate* CustomDropItem::GetDropObject(const DropData&) const {
    const engine::ObjectTemplate* found = engine::Templates::Find(prefab);
    // A failed lookup is logged and null is returned, which makes Drop::DropItem spawn nothing.
    if (!found) engine::Log::Error("[Drop] There is no drop template \"" + prefab + "\"");
    return found;
}

void CustomDropItem::Read(const engine::AssetReader& reader) {
    reader.Enum("dropableItemType", dropableItemType, kTypeNames);
    reader.Field("prefab", prefab);
}
