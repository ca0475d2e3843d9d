// Adding items to a container and using ammunition and keys.
#include <algorithm>

#include "engine/core/Log.hpp"
#include "raid/inventory/CellStacking.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

// Callers have already had a list from Container for this code, so whatever reaches the default is
// the warehouse.
const char* ContainerName(int inventoryIndex) {
    switch (inventoryIndex) {
        case InventoryManager::BackpackCode: return "backpack";
        case InventoryManager::SafeBoxCode: return "safe box";
        default: return "warehouse";
    }
}

// The item may be null here, since a missing item is one of the reasons for refusing.
void LogRefused(int inventoryIndex, const InventoryItem* item, int qantity, const char* why) {
    engine::Log::Warning("[Inventory] Nothing added to the " + std::string(ContainerName(inventoryIndex)) + ": " +
                         std::to_string(qantity) + " x " + (item ? item->title() : std::string("(no item)")) + ", " +
                         why);
}

// A cell that newly receives an item; worn kinds arrive at full durability.
void Fill(Inventory_Item& cell, const InventoryItem* item, int32_t quantity, bool isBuyShop) {
    // Needs a non-null item and an empty cell, because the quantity is overwritten, not added to.
    // Kinds without durability keep whatever Health the cell had.
    cell.ItemData = item;
    cell.Quantity = quantity;
    cell.IsBuyShop = isBuyShop;
    if (HasDurability(item->_ItemType)) cell.Health = item->MaxDurability();
}

}  // namespace

// Where an add would put every unit: partial stacks of the same item and bought mark in cell order
// (never in the safe box), then empty cells, one stack each. Empty when there is no room for all of it.
struct InventoryManager::AddPlan {
    // These point at the container's own cells, so a plan holds only until a cell is replaced or
    // the list is rebuilt; it is meant to be used at once.
    std::vector<Inventory_Item*> partial, empty;
    bool fits = false;
};

// Changes nothing, so CanAdd and the adding methods share the same arithmetic. Example with a
// stack size of 60: adding 100 when one stack holds 40 gives room 20, rest 80 and (80 + 59) / 60 =
// 2 empty cells.
InventoryManager::AddPlan InventoryManager::PlanAdd(int inventoryIndex, const InventoryItem* item, int qantity,
                                                    bool IsBuyShop) const {
    AddPlan plan;
    const InventoryList* list = Container(inventoryIndex);
    // Leaves `fits` false with both vectors empty, so placing such a plan would move nothing.
    if (!list || !item || qantity < 1) return plan;
    const int32_t size = item->StackSize();
    int64_t room = 0;
    if (inventoryIndex != SafeBoxCode && item->IsStackable()) {
        for (const InventoryCell& cell : *list) {
            // Stops once the stacks found can take everything, so later partial stacks stay out of
            // the plan.
            if (room >= qantity) break;
            if (CanStackOnto(*cell, item, IsBuyShop) && cell->Quantity < size) {
                plan.partial.push_back(cell.get());
                room += size - cell->Quantity;
            }
        }
    }
    // The last stack can offer more room than is needed, which would make the rest negative
    // without the max. A rest of 0 needs 0 cells, so a full container still fits an add that its
    // stacks absorb.
    const int64_t rest = std::max<int64_t>(0, qantity - room);
    const int64_t cellsNeeded = (rest + size - 1) / size;
    for (const InventoryCell& cell : *list) {
        if (int64_t(plan.empty.size()) >= cellsNeeded) break;
        if (cell->IsEmpty()) plan.empty.push_back(cell.get());
    }
    plan.fits = int64_t(plan.empty.size()) >= cellsNeeded;
    return plan;
}

bool InventoryManager::CanAdd(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop) const {
    return PlanAdd(inventoryIndex, item, qantity, IsBuyShop).fits;
}

// All or nothing: no cell is touched until the plan is known to fit. An unknown container code
// fails without a log line.
bool InventoryManager::TryAdd(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop) {
    if (!Container(inventoryIndex)) return false;
    if (!item || qantity < 1) {
        LogRefused(inventoryIndex, item, qantity, "not an item and a positive quantity");
        return false;
    }
    const AddPlan plan = PlanAdd(inventoryIndex, item, qantity, IsBuyShop);
    if (!plan.fits) {
        LogRefused(inventoryIndex, item, qantity, "there is no room for all of it");
        return false;
    }
    Place(plan, inventoryIndex, item, qantity, IsBuyShop);
    return true;
}

// Returns how many units went in, and the caller has to deal with the remainder: adding 100 where
// there is room for 80 returns 80.
int InventoryManager::AddWhatFits(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop) {
    if (!Container(inventoryIndex)) return 0;
    if (!item || qantity < 1) {
        LogRefused(inventoryIndex, item, qantity, "not an item and a positive quantity");
        return 0;
    }
    // A plan that does not fit still holds every stack and empty cell there is.
    return Place(PlanAdd(inventoryIndex, item, qantity, IsBuyShop), inventoryIndex, item, qantity, IsBuyShop);
}

// Follows the plan in order, topping up stacks before filling empty cells. For the 100 units
// planned above that is 20 onto the stack, then 60 and 20 into two empty cells.
int InventoryManager::Place(const AddPlan& plan, int inventoryIndex, const InventoryItem* item, int qantity,
                            bool IsBuyShop) {
    const int32_t size = item->StackSize();
    int64_t left = qantity;
    for (Inventory_Item* stack : plan.partial) {
        const int64_t take = std::min<int64_t>(left, size - stack->Quantity);
        stack->Quantity += int32_t(take);
        left -= take;
    }
    for (Inventory_Item* cell : plan.empty) {
        if (left <= 0) break;
        const int64_t take = std::min<int64_t>(left, size);
        Fill(*cell, item, int32_t(take), IsBuyShop);
        left -= take;
    }
    const int placed = qantity - int(left);
    // One event for the whole add, and none when nothing was placed.
    if (placed > 0) RaiseContainerEvent(inventoryIndex);
    return placed;
}

// Does not merge into existing stacks: the units go together into the first empty cell, which is
// why more than one stack is refused. A container without an empty cell returns false without a
// log line.
bool InventoryManager::TryAddNew(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop) {
    InventoryList* list = Container(inventoryIndex);
    if (!list) return false;
    if (!item || qantity < 1 || qantity > item->StackSize()) {
        LogRefused(inventoryIndex, item, qantity, "not an item and a quantity of one stack");
        return false;
    }
    auto cell = std::find_if(list->begin(), list->end(), [](const InventoryCell& c) { return c->IsEmpty(); });
    if (cell == list->end()) return false;
    Fill(**cell, item, qantity, IsBuyShop);
    RaiseContainerEvent(inventoryIndex);
    return true;
}

// Looks for an empty cell only. A false result does not rule out an add that partial stacks could
// absorb; CanAdd answers that.
bool InventoryManager::IsAdd(int inventoryIndex) const {
    const InventoryList* list = Container(inventoryIndex);
    return list && std::any_of(list->begin(), list->end(), [](const InventoryCell& c) { return c->IsEmpty(); });
}

// Matches by title alone, so bought and unbought units count together. The sum is 64-bit, and a
// negative quantity counts as 0.
int64_t InventoryManager::CarriedInBackpack(const std::string& Title) const {
    int64_t carried = 0;
    for (const InventoryCell& cell : BackpackItems)
        if (cell && !cell->IsEmpty() && cell->ItemData->title() == Title) carried += std::max(cell->Quantity, 0);
    return carried;
}

bool InventoryManager::TryRemoveAmmo(int WeaponIndex, int Quantity) {
    if (WeaponIndex < 0 || size_t(WeaponIndex) >= WeaponItems.size() || Quantity < 1) return false;
    const auto* gun = dynamic_cast<const InventoryItem_Weapon*>(WeaponItems[size_t(WeaponIndex)]->ItemData);
    if (!gun || gun->Ammo.empty()) return false;
    // Checked before any cell changes, so a shortage leaves the backpack as it was.
    if (CarriedInBackpack(gun->Ammo) < Quantity) return false;

    // Points at the owning cells, not the items in them, so a used-up cell can be replaced in
    // place. The list must not grow or shrink while these pointers are in use.
    std::vector<InventoryCell*> rounds;
    for (InventoryCell& cell : BackpackItems)
        if (!cell->IsEmpty() && cell->ItemData->title() == gun->Ammo) rounds.push_back(&cell);

    // Example: 50 wanted from stacks of 30 and 40. The first cell is emptied, leaving 20 wanted,
    // and the second drops to 20.
    int32_t wanted = Quantity;
    for (InventoryCell* cell : rounds) {
        // Strictly greater, so a stack holding exactly what is wanted is replaced by an empty cell
        // and does not stay behind with quantity 0.
        if ((*cell)->Quantity > wanted) {
            (*cell)->Quantity -= wanted;
            break;
        }
        wanted -= (*cell)->Quantity;
        *cell = NewCell();
        if (wanted <= 0) break;
    }
    return true;
}

bool InventoryManager::TryRemoveKey(const std::string& Title, int Quantity) {
    for (InventoryCell& cell : BackpackItems) {
        // The emptiness test has to come first, as ItemData is dereferenced right after it.
        if (cell->IsEmpty() || cell->ItemData->title() != Title) continue;
        if (cell->Quantity <= 1)
            cell = NewCell();
        else
            cell->Quantity -= 1;
        return true;
    }
    return false;
}
