#pragma once
// The rules of crafting, apart from the screen: which cells may go into the workshop, the odds of each
// quality, the roll, the candidates of a quality, and the craft itself, which takes the inputs, puts
// the result into the first container with room and saves, all at once. A craft that cannot place its
// result leaves the inputs where they were.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/DataLibrary.hpp"
#include "raid/inventory/InventoryManager.hpp"

class WorkshopCraft {
public:
    static constexpr int RollRange = 100;  // rolls run 0..99
    static constexpr int PerInput = 10;
    using Weights = std::array<int, 4>;  // by ItemQuality: General, Refine, Rare, Legendary

    // An input slot's pick: where the cell lies and the cell itself.
    struct Input {
        int container = -1;  // 0 backpack, 1 safe box, 2 warehouse
        int index = -1;
        InventoryCell cell;
    };
    struct Result {
        const InventoryItem* item = nullptr;
        int container = -1;  // the container that took it
    };

    // Why the cell cannot be an input ("该物品无法合成！", "购买物品无法参与合成！", "该物品需要维修！");
    // empty when it can. Empty cells are not inputs either (an empty text: the caller ignores them).
    static std::string Refusal(const Inventory_Item& cell);
    // The base or luck table, plus 10 for each input of a quality (a stack counts once).
    static Weights WeightsFor(bool luck, const std::vector<ItemQuality>& inputs);
    // The band `r` falls in: General first without luck, Legendary first with it. What the bands leave
    // of 0..99 falls to the last band; bands beyond 100 are cut off from it.
    static ItemQuality Roll(const Weights& weights, bool luck, int r);
    // Every craftable definition of that quality, subclasses included, in library order.
    static std::vector<const InventoryItem*> Candidates(const engine::DataLibrary& library, ItemQuality quality);
    // The input still lies where it was picked and may still be crafted.
    static bool StillValid(const InventoryManager& inventory, const Input& input);
    // Takes every input, adds one `item` (not bought) to the backpack, the safe box or the warehouse,
    // whichever first has room, and saves. Without room anywhere nothing changes (container -1).
    static Result Craft(InventoryManager& inventory, const std::vector<Input>& inputs, const InventoryItem* item);
    // "获得：" + the title + where it went.
    static std::string ResultMessage(const Result& result);
};
