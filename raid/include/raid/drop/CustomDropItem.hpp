#pragma once
// A provider from the drop settings: one object template for every drop of its kind (weapon cards,
// heals).
#include <string>

#include "raid/drop/IDropItem.hpp"

namespace engine {
class AssetReader;
}

class CustomDropItem final : public IDropItem {
public:
    DropableItemType DropItemType() const override { return dropableItemType; }
    // Null (logged) when the template is not registered.
    const engine::ObjectTemplate* GetDropObject(const DropData& dropData) const override;
    const std::string& DropPrefab() const { return prefab; }

    // {"dropableItemType": number or name, "prefab": object template}
    void Read(const engine::AssetReader& reader);

    DropableItemType dropableItemType = DropableItemType::None;
    std::string prefab;
};
