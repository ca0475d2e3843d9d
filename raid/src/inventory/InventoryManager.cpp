/*
 * Gives the scene's one inventory to static callers, changes its coin balance, and maps slot kinds
 * and container codes to the lists that hold the cells. Awake publishes the instance and the item
 * library; Start then loads the save, so Awake has to run first for saved titles to be found. Coin
 * changes find the instance, adjust Cost, store it and raise OnCostEvent last, so listeners see
 * the new balance. Both capacities are worked out from the worn backpack on each call, not stored.
 */
#include "raid/inventory/InventoryManager.hpp"

#include "Amounts.hpp"
#include "Feedback.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"

namespace {

struct Statics {
    engine::Ref<InventoryManager> instance;
    engine::DataLibrary* data = nullptr;
};

// The initializer runs once, so the reset hook is registered once, on first use. The hook assigns
// a blank Statics over the old one, which drops the instance and the library together.
Statics& S() {
    static Statics s = [] {
        engine::Loop::AddResetHook([] { S() = Statics{}; });
        return Statics{};
    }();
    return s;
}

// Returns null after logging which operation was refused, so callers test the result and leave
// without logging again.
InventoryManager* CoinOwner(const char* operation) {
    InventoryManager* inventory = S().instance.get();
    if (!inventory) engine::Log::Error(std::string("[Inventory] ") + operation + ": there is no inventory in this scene");
    return inventory;
}

// The backpack is looked for in costume cell 2. A short list, a missing cell, an empty cell or
// another kind of item all give null, because dynamic_cast passes a null pointer through.
const InventoryItem_Backpack* WornBackpack(const InventoryList& costume) {
    if (costume.size() <= 2 || !costume[2]) return nullptr;
    return dynamic_cast<const InventoryItem_Backpack*>(costume[2]->ItemData);
}

}  // namespace

InventoryManager* InventoryManager::Instance() { return S().instance.get(); }
engine::DataLibrary* InventoryManager::Data() { return S().data; }

void InventoryManager::Awake() {
    if (!MainData) engine::Log::Error("[Inventory] No item data library is set: saved items cannot be found");
    S().data = MainData;
    S().instance = this;
}

void InventoryManager::Start() {
    Load();
    // Raised after Load, so listeners find the lists already filled.
    OnInitEvent.Invoke();
    if (IsGame) {
        // Added in 64 bits and clamped afterwards, so the sum cannot wrap around.
        GameStartCost = amounts::Clamp(int64_t(GameStartCost) + GetGameCost());
    } else {
        for (InventoryList* list : {&WeaponItems, &BackpackItems, &SafeBoxItems})
            for (InventoryCell& cell : *list) cell->IsGame = false;
    }
}

void InventoryManager::AddCost(int add) {
    InventoryManager* inventory = CoinOwner("AddCost");
    if (!inventory) return;
    inventory->Cost = amounts::ClampCoins(int64_t(inventory->Cost) + add);
    inventory->Save();
    inventory->OnCostEvent.Invoke();
}

// Writes just the "Cost" key, whereas AddCost saves every list too. Item changes not yet saved
// therefore stay out of the file.
void InventoryManager::AddCostAlone(int add) {
    InventoryManager* inventory = CoinOwner("AddCostAlone");
    if (!inventory) return;
    inventory->Cost = amounts::ClampCoins(int64_t(inventory->Cost) + add);
    engine::KeyValueSave::Save("Cost", inventory->Cost);
    inventory->OnCostEvent.Invoke();
}

bool InventoryManager::RemoveCost(int remove) {
    InventoryManager* inventory = CoinOwner("RemoveCost");
    if (!inventory) return false;
    // Tested before anything changes: with 100 coins, removing 150 is refused and leaves the 100,
    // while removing exactly 100 goes through.
    if (inventory->Cost < remove) {
        feedback::ShowMessage("营地币不足!");
        feedback::PlaySound("错误");
        return false;
    }
    inventory->Cost = amounts::ClampCoins(int64_t(inventory->Cost) - remove);
    feedback::PlaySound("消费");
    inventory->Save();
    inventory->OnCostEvent.Invoke();
    return true;
}

// Several slot kinds share one list, so the result alone does not say which cell a slot uses.
// Trophy has no list here, and callers must expect null.
InventoryList* InventoryManager::ListOf(Inventory_SlotType slot) {
    using Slot = Inventory_SlotType;
    switch (slot) {
        case Slot::Equipment_Weapon:
        case Slot::Equipment_Medicine: return &WeaponItems;
        case Slot::Equipment_Helmet:
        case Slot::Equipment_Armour: return &ArmorItems;
        case Slot::Equipment_Backpack:
        case Slot::Equipment_Head:
        case Slot::Equipment_Costume: return &CostumeItems;
        case Slot::Backpack: return &BackpackItems;
        case Slot::SafeBox: return &SafeBoxItems;
        case Slot::Cwarehouse: return &CwarehouseItems;
        case Slot::Trophy: return nullptr;
    }
    return nullptr;
}

// Null for any other code; the add methods take that as a refusal.
InventoryList* InventoryManager::Container(int inventoryIndex) {
    switch (inventoryIndex) {
        case BackpackCode: return &BackpackItems;
        case SafeBoxCode: return &SafeBoxItems;
        case CwarehouseCode: return &CwarehouseItems;
        default: return nullptr;
    }
}

const InventoryList* InventoryManager::Container(int inventoryIndex) const {
    // The cast lets both overloads share one switch. The non-const one only picks an address and
    // changes nothing.
    return const_cast<InventoryManager*>(this)->Container(inventoryIndex);
}

void InventoryManager::RaiseContainerEvent(int inventoryIndex) {
    switch (inventoryIndex) {
        case BackpackCode: OnRefreshBackpackEvent.Invoke(); break;
        case SafeBoxCode: OnRefreshSafeBoxEvent.Invoke(); break;
        case CwarehouseCode: OnRefreshCwarehouseEvent.Invoke(); break;
        default: break;
    }
}

int InventoryManager::BackpackCapacity() const {
    const InventoryItem_Backpack* backpack = WornBackpack(CostumeItems);
    // The base cells remain without a backpack, and a negative Capacity counts as 0 and takes none
    // of them away.
    return BackpackBaseCells + (backpack ? std::max(backpack->Capacity, 0) : 0);
}

int InventoryManager::SafeBoxCapacity() const {
    const InventoryItem_Backpack* backpack = WornBackpack(CostumeItems);
    // Unlike the backpack there is no base size: without a worn backpack the safe box has 0 cells.
    return backpack ? std::max(backpack->SafeBoxCapacity, 0) : 0;
}
