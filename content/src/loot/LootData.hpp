#pragma once
// The loot's editor data (content/data/loot): the kinds of container the maps place, and the budgets of
// each map.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"

namespace content {

// One kind of container ("crate", "medical", "body", ...), named "loot.<kind>": its look and its rules.
class LootContainerKind : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    std::string label;                     // the short text over it
    engine::Vector3 size{1.0f, 0.8f, 1.0f};
    std::string material;                  // a Material asset; the tier's colour when empty
    bool lid = false;                      // a crate with a lid that opens
    bool body = false;                     // lies flat, like a fallen enemy
    int Capacity = 3;
    int Legendary_lv = 5, Rare_lv = 15, Refine_lv = 30;
    engine::Vector2Int FixedItemProb{0, 1};
    bool IsTier = false;
    std::vector<std::string> FixedItems;  // titles
};

// The loot budgets of one map, named "loot.budgets.<map title>": each pair [x, y] draws in
// [x, y x (difficulty + 1)).
class LootBudgets : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    engine::Vector2Int Legendary{0, 1}, LegendaryAD{0, 1}, Rare{0, 1}, Refine{0, 1};
};

}  // namespace content
