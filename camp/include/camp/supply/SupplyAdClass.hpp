#pragma once
// A bundle of items handed out by the supply panel or the newcomer reward: a name, the items and the
// quantity of each (same indexes). The bundles are data (`SupplyBundles`, content/data/camp); a row
// that names an unknown item, gives fewer quantities than items or a quantity below 1 is refused when
// the data loads, with an error line, and never reaches the panel.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "raid/inventory/InventoryItem.hpp"

struct SupplyAdClass {
    std::string Name;
    std::vector<engine::AssetRef<InventoryItem>> Items;
    std::vector<int32_t> Quantity;

    // Why the bundle cannot be handed out; empty when it can.
    std::string Refusal() const;
};

// The supply panel's bundles, in the panel's order, and the newcomer's bundle.
class SupplyBundles : public engine::Asset {
public:
    std::vector<SupplyAdClass> bundles;
    SupplyAdClass newcomer;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;  // refuses the rows that cannot be handed out
};
