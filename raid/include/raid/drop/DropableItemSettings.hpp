#pragma once
// The drop service's settings asset (named by the game settings): the custom providers and one flight
// per falling style.
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/drop/CustomDropItem.hpp"
#include "raid/drop/DropAnimation.hpp"

class DropableItemSettings : public engine::Asset {
public:
    // {"customDropItems": [...], "dropAnimations": [...]}
    void Read(engine::AssetReader& reader) override;

    std::vector<CustomDropItem> customDropItems;
    std::vector<DropAnimation> dropAnimations;
};
