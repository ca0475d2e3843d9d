/*
 * Fills the container kinds and the map budgets from an asset reader, one field at a time; number
 * pairs go through a shared helper that refuses a wrong length or a reversed order.
 */
#include "loot/LootData.hpp"

#include "engine/assets/AssetReader.hpp"

namespace content {
namespace {

// A pair [x, y] with x <= y.
void ReadPair(engine::AssetReader& reader, const char* key, engine::Vector2Int& out) {
    std::vector<int> pair;
    // When the field gives no value, `out` keeps the one it had, such as the class default {0, 1}.
    if (!reader.Field(key, pair)) return;
    // The length is tested first, so both elements exist when they are compared: [5, 2] and [1, 2,
    // 3] are refused, [2, 2] passes.
    if (pair.size() != 2 || pair[0] > pair[1]) return reader.Error(key, "expected [x, y] with x <= y; kept as it was");
    out = {pair[0], pair[1]};
}

}  // namespace

void LootContainerKind::Read(engine::AssetReader& reader) {
    reader.Field("label", label);
    reader.Field("size", size);
    reader.Field("material", material);
    reader.Field("lid", lid);
    reader.Field("body", body);
    reader.Field("Capacity", Capacity, [](int c) { return c >= 0 && c <= 40; }, "a capacity of 0 to 40 cells");
    for (auto [key, band] : {std::pair{"Legendary_lv", &Legendary_lv}, {"Rare_lv", &Rare_lv}, {"Refine_lv", &Refine_lv}})
        reader.Field(key, *band, [](int v) { return v >= 0 && v <= 100; }, "a band of 0 to 100");
    ReadPair(reader, "FixedItemProb", FixedItemProb);
    reader.Field("IsTier", IsTier);
    reader.Field("FixedItems", FixedItems);
}

void LootBudgets::Read(engine::AssetReader& reader) {
    ReadPair(reader, "Legendary", Legendary);
    ReadPair(reader, "LegendaryAD", LegendaryAD);
    ReadPair(reader, "Rare", Rare);
    ReadPair(reader, "Refine", Refine);
}

}  // namespace content
