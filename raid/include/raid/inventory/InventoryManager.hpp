#pragma once
// Owner of everything the player has: the camp coins and six lists of item cells. One per scene that
// needs it (the camp and every raid); it loads the key-value save file when its scene starts and writes
// it back at the explicit moments its callers choose. Main thread only.
//
// Saved data is outside input: whatever the file holds is repaired on load (with a log line), adds place
// every unit or change nothing, stacks never exceed their size, and coins and sums never wrap.
#include <cstdint>
#include <string>

#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "raid/inventory/Inventory_Item.hpp"
#include "raid/inventory/ItemTypes.hpp"

class Trophy;  // a loot container of the raid

class InventoryManager : public engine::Component {
public:
    // Wakes before the raid bootstrap (-10), whose player character subscribes to these events at once.
    static constexpr int ExecutionOrder = -20;

    // Container codes of the add and test operations.
    static constexpr int BackpackCode = 0;
    static constexpr int SafeBoxCode = 1;
    static constexpr int CwarehouseCode = 2;

    static constexpr int32_t FirstRunCost = 1000000;
    static constexpr int FirstRunCwarehouseCells = 12;
    static constexpr int BackpackBaseCells = 5;  // cells without a backpack; a backpack adds its Capacity
    static constexpr int MaxHealthAfterWear = 9999;

    // --- hooks
    void Awake() override;  // Data = MainData, Instance = this
    void Start() override;  // load, OnInitEvent, then the raid's start value or the camp's mark clearing

    // --- coins (on Instance; every one raises OnCostEvent)
    static void AddCost(int add);        // and saves
    static void AddCostAlone(int add);   // stores "Cost" alone: the raid refund must not store the raid's cells
    static bool RemoveCost(int remove);  // false with a toast when short; saves on success

    // --- cells; container codes 0 backpack, 1 safe box, 2 warehouse, anything else fails
    // Stacks onto partial stacks with the same bought mark (not in the safe box), then fills empty
    // cells up to the stack size.
    // Every unit is placed or nothing changes (false, logged). Raises the container's event.
    bool TryAdd(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop);
    // The same, placing as many units as fit (partial stacks first, then empty cells); the rest is not
    // placed. Answers the units placed; raises the container's event when it placed any.
    int AddWhatFits(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop);
    // Whether TryAdd would place every unit; changes and logs nothing.
    bool CanAdd(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop) const;
    // The first empty cell takes `qantity` (at most one stack) without stacking.
    bool TryAddNew(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop);
    bool IsAdd(int inventoryIndex) const;  // at least one empty cell
    // Units of the item titled `Title` carried in the backpack (the rounds a gun can still load).
    int64_t CarriedInBackpack(const std::string& Title) const;
    // Takes rounds of the gun in WeaponItems[WeaponIndex] from the backpack. No event, no save.
    bool TryRemoveAmmo(int WeaponIndex, int Quantity);
    // Uses one unit (whatever `Quantity` says) of the first backpack item titled `Title`. No event, no save.
    bool TryRemoveKey(const std::string& Title, int Quantity);
    // Compact and sort into the capacity (no event; the callers redraw).
    void RefreshBackpackCapacity();
    void RefreshSafeBoxCapacity();  // saves outside a raid
    void SortCwarehouse();          // keeps the cell count; saves
    void AddCwarehouseItem(int index);  // appends `index` empty warehouse cells, event, save
    // Raises the refresh event of container code 0, 1 or 2; any other code raises nothing.
    void RaiseContainerEvent(int inventoryIndex);
    // Whether the compacted backpack and safe box fit the new capacities once the worn backpack is
    // swapped and the old one goes into the backpack, the safe box or the warehouse. Toasts when not.
    bool CanSetBackpackToBackpackCapacity(int NewBackpackCapacity, int NewSafeBoxCapacity);
    bool CanSetBackpackToSafeBoxCapacity(int NewBackpackCapacity, int NewSafeBoxCapacity);
    bool CanSetBackpackToCwarehouseCapacity(int NewBackpackCapacity, int NewSafeBoxCapacity);

    // --- values (of non-empty cells; "found" = found in this raid)
    int32_t GetTrophyCost() const;  // found cells of the worn, weapon, armour, backpack and safe-box lists
    int32_t GetGameCost() const;    // weapon, backpack and safe-box cells but ammunition
    int32_t GetOnGameCost() const;  // found weapon, backpack and safe-box cells
    int32_t Search非洲之星() const;  // found backpack and safe-box cells of the score item (cells, not units)
    int32_t GetAllCost() const;     // coins + backpack, safe box and warehouse
    void SetWeaponAbrasion();       // the wear of an evacuation, by the raid difficulty
    void ClearGetInGameItem();      // the loss of a failed raid: weapon, armour and backpack cells emptied

    // --- persistence
    void Load();
    void Save();

    // --- read-only
    static InventoryManager* Instance();
    static engine::DataLibrary* Data();  // the item data library through which saved titles resolve
    // The list a cell of that kind shows (the gun and medicine slots share WeaponItems, and so on); null
    // for the loot container's kind, whose cells are the container's own.
    InventoryList* ListOf(Inventory_SlotType slot);
    // The list of a container code, or null.
    InventoryList* Container(int inventoryIndex);
    const InventoryList* Container(int inventoryIndex) const;
    // Cells of the backpack and the safe box that the worn backpack (CostumeItems[2]) gives.
    int BackpackCapacity() const;
    int SafeBoxCapacity() const;

    // --- editor fields and state
    engine::DataLibrary* MainData = nullptr;
    bool IsGame = false;  // true in raid scenes
    int32_t Cost = 0;
    InventoryList CostumeItems;  // 0 head, 1 costume, 2 backpack
    InventoryList WeaponItems;   // 0 first gun, 1 second gun, 2 medicine
    InventoryList ArmorItems;    // 0 helmet, 1 armour
    InventoryList BackpackItems;
    InventoryList SafeBoxItems;
    InventoryList CwarehouseItems;
    engine::Ref<Trophy> _Trophy;  // the loot container open on the in-raid screen
    engine::Event<> OnInitEvent;
    engine::Event<bool> OnRefreshEvent;  // true asks for a full rebuild of the character model
    engine::Event<> OnCostEvent;
    engine::Event<> OnRefreshEquipmentEvent;
    engine::Event<> OnRefreshBackpackEvent;
    engine::Event<> OnRefreshSafeBoxEvent;
    engine::Event<> OnRefreshCwarehouseEvent;
    int32_t GameStartCost = 0;  // in a raid: the carried value at its start

private:
    struct AddPlan;
    AddPlan PlanAdd(int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop) const;
    // Compact `list` and rebuild it with `cells` cells.
    void Repack(InventoryList& list, int cells, bool backpackOrder, const char* what);
    // Fills the plan's stacks and cells with up to `qantity` units; answers how many it placed.
    int Place(const AddPlan& plan, int inventoryIndex, const InventoryItem* item, int qantity, bool IsBuyShop);
    bool CapacityFits(int64_t backpackCells, int64_t safeBoxCells);
};
