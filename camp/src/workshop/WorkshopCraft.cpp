/*
 * Holds the crafting rules and carries out the exchange of inputs for a result. The screen checks
 * its picks with StillValid, turns their qualities into weights, rolls a quality, picks one of the
 * Candidates and hands it to Craft. The random number is passed in to Roll, so the same weights
 * and number give the same quality. Craft is the one step that changes the inventory.
 */
#include "camp/workshop/WorkshopCraft.hpp"

#include <algorithm>

namespace {

// Both tables add up to 70 before the inputs add their share. They are indexed through At.
constexpr WorkshopCraft::Weights kBase{35, 15, 10, 10};
constexpr WorkshopCraft::Weights kLuck{15, 15, 10, 30};
constexpr ItemQuality kOrder[] = {ItemQuality::General, ItemQuality::Refine, ItemQuality::Rare, ItemQuality::Legendary};

int At(ItemQuality q) { return std::clamp(int(q), 0, 3); }

}  // namespace

// An empty string means no objection. An empty cell also gets one, so callers test IsEmpty
// themselves. The first reason that applies is the one reported.
std::string WorkshopCraft::Refusal(const Inventory_Item& cell) {
    if (cell.IsEmpty()) return {};
    const InventoryItem& item = *cell.ItemData;
    if (!item.IsWorkshop) return "该物品无法合成！";
    if (cell.IsBuyShop) return "购买物品无法参与合成！";
    if (HasDurability(item._ItemType) && cell.Health < item.MaxDurability()) return "该物品需要维修！";
    return {};
}

WorkshopCraft::Weights WorkshopCraft::WeightsFor(bool luck, const std::vector<ItemQuality>& inputs) {
    Weights weights = luck ? kLuck : kBase;
    // Each input raises the weight of its own quality, so two inputs of one quality add PerInput
    // twice.
    for (ItemQuality q : inputs) weights[size_t(At(q))] += PerInput;
    return weights;
}

// Adds up the weights band by band until r lies below the running edge. With bands of 35, 15 and
// 10 the edges are 35, 50 and 60: r = 40 lands in the second band, and r = 60 or more falls to the
// last. Luck reverses the order, so low numbers give Legendary.
ItemQuality WorkshopCraft::Roll(const Weights& weights, bool luck, int r) {
    int edge = 0;
    for (int band = 0; band < 3; ++band) {
        const ItemQuality q = kOrder[luck ? 3 - band : band];
        edge += weights[size_t(At(q))];
        if (r < edge) return q;
    }
    return kOrder[luck ? 0 : 3];
}

std::vector<const InventoryItem*> WorkshopCraft::Candidates(const engine::DataLibrary& library, ItemQuality quality) {
    std::vector<const InventoryItem*> out;
    for (const InventoryItem* item : library.GetAllOfType<InventoryItem>())
        if (item->IsWorkshop && item->Quality == quality) out.push_back(item);
    return out;
}

bool WorkshopCraft::StillValid(const InventoryManager& inventory, const Input& input) {
    const InventoryList* list = inventory.Container(input.container);
    if (!list || input.index < 0 || size_t(input.index) >= list->size() || !input.cell) return false;
    const InventoryCell& entry = (*list)[size_t(input.index)];
    // Compares the cell handle as well as the index, so a different cell now lying at that index
    // is turned down.
    return entry == input.cell && !entry->IsEmpty() && Refusal(*entry).empty();
}

// Each input must have passed StillValid just before, since containers and indexes are used
// unchecked here. A null item returns before the inventory is touched.
WorkshopCraft::Result WorkshopCraft::Craft(InventoryManager& inventory, const std::vector<Input>& inputs,
                                           const InventoryItem* item) {
    Result result;
    if (!item) return result;
    // The inputs leave first so that their places can take the result, even in a full container.
    // Fresh cells replace them, so the old ones survive in input.cell for the way back.
    for (const Input& input : inputs) (*inventory.Container(input.container))[size_t(input.index)] = NewCell();
    for (int container :
         {InventoryManager::BackpackCode, InventoryManager::SafeBoxCode, InventoryManager::CwarehouseCode}) {
        if (!inventory.CanAdd(container, item, 1, false)) continue;
        inventory.TryAdd(container, item, 1, false);
        result = {item, container};
        break;
    }
    // No container had room: the original cells return to their indexes and the result goes back
    // without an item.
    if (result.container < 0) {
        for (const Input& input : inputs) (*inventory.Container(input.container))[size_t(input.index)] = input.cell;
        return result;
    }
    // Covers containers that gave inputs but did not receive the result, with one event each
    // however many inputs they gave.
    for (int container :
         {InventoryManager::BackpackCode, InventoryManager::SafeBoxCode, InventoryManager::CwarehouseCode})
        if (container != result.container &&
            std::any_of(inputs.begin(), inputs.end(), [container](const Input& i) { return i.container == container; }))
            inventory.RaiseContainerEvent(container);
    inventory.Save();
    return result;
}

std::string WorkshopCraft::ResultMessage(const Result& result) {
    if (!result.item) return {};
    const char* where = result.container == InventoryManager::BackpackCode  ? "，已放置背包！"
                        : result.container == InventoryManager::SafeBoxCode ? "，已放置安全箱！"
                                                                            : "，已放置仓库！";
    return "获得：" + result.item->title() + where;
}
