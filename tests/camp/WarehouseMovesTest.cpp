// The warehouse screen's two move tables: which drops are allowed and what they do, where a double click
// sends an item, and what each move leaves in the save file (once, after the change; nothing when refused).
#include "CampFixture.hpp"
#include "camp/warehouse/WarehouseMoves.hpp"

namespace {

using Slot = Inventory_SlotType;

// An index counts within a list that several slot kinds share, not within its own kind: guns take
// 0 and 1 and medicine follows at 2, just as the backpack stands at 2 behind head and costume.
constexpr CellPlace Gun0{Slot::Equipment_Weapon, 0}, Gun1{Slot::Equipment_Weapon, 1};
constexpr CellPlace MedicineSlot{Slot::Equipment_Medicine, 2};
constexpr CellPlace HelmetSlot{Slot::Equipment_Helmet, 0}, ArmourSlot{Slot::Equipment_Armour, 1};
constexpr CellPlace HeadSlot{Slot::Equipment_Head, 0}, CostumeSlot{Slot::Equipment_Costume, 1};
constexpr CellPlace BackpackSlot{Slot::Equipment_Backpack, 2};
constexpr CellPlace Pack(int i) { return {Slot::Backpack, i}; }
constexpr CellPlace Safe(int i) { return {Slot::SafeBox, i}; }
constexpr CellPlace Store(int i) { return {Slot::Cwarehouse, i}; }

// Tests set cells directly, ask WarehouseMoves for a move, and then read back the cells, the
// counted refresh events and the saves.
struct WarehouseMovesTest : CampFixture {
    void SetUp() override {
        CampFixture::SetUp();
        inventory = Camp();
        inventory->OnRefreshEvent.Add([this](bool all) { refreshes.push_back(all); });
        // The lambda copies the pointer to its counter, so each handler keeps counting into its
        // own field after the loop variables are gone.
        for (auto [event, count] : {std::pair{&inventory->OnRefreshBackpackEvent, &backpackEvents},
                                    {&inventory->OnRefreshSafeBoxEvent, &safeBoxEvents},
                                    {&inventory->OnRefreshCwarehouseEvent, &cwarehouseEvents},
                                    {&inventory->OnRefreshEquipmentEvent, &equipmentEvents}})
            event->Add([count] { ++*count; });
    }
    // Returns a reference to the list's own pointer, so assigning to it replaces the cell. The
    // result of EntryOf is dereferenced unchecked: use this for existing places only, and test
    // places outside the lists through May and DoubleClick.
    InventoryCell& At(CellPlace p) { return *WarehouseMoves::EntryOf(*inventory, p); }
    // A plain assignment: it raises no event and writes no save, so preparing cells does not
    // disturb the counts a test checks later.
    void Put(CellPlace p, InventoryCell cell) { At(p) = std::move(cell); }
    const InventoryItem* ItemAt(CellPlace p) { return At(p)->ItemData; }
    bool May(CellPlace from, CellPlace to) { return WarehouseMoves::MayDrop(*inventory, from, to); }
    // A drop as the screen makes it: only when allowed.
    bool DropIfAllowed(CellPlace from, CellPlace to) {
        if (!May(from, to)) return false;
        WarehouseMoves::Drop(*inventory, from, to);
        return true;
    }
    // Counts saves since the log was last cleared, so a test that makes several moves must call
    // Forget before the next one or the count comes out as 2.
    void ExpectSavedOnceAsShown() {
        EXPECT_EQ(Saves(), 1);
        ExpectSavedAsShown(*inventory);
    }
    // Starts a new round of counting without touching the inventory: cells and equipment stay as
    // the previous move left them.
    void Forget() {
        engine::Log::Clear();
        refreshes.clear();
        backpackEvents = safeBoxEvents = cwarehouseEvents = equipmentEvents = 0;
    }

    InventoryManager* inventory = nullptr;
    // One entry per general refresh, holding its flag. Comparing with a one-element vector
    // therefore checks two things at once: that the event came exactly once, and whether it asked
    // for the bodies to be rebuilt.
    std::vector<bool> refreshes;
    int backpackEvents = 0, safeBoxEvents = 0, cwarehouseEvents = 0, equipmentEvents = 0;
};

// ------------------------------------------------------------------ the drop rules

TEST_F(WarehouseMovesTest, EquipmentGoesBetweenItsOwnSlotsAndIntoStorageOfItsKind) {
    // A drop from a slot onto a filled cell is a swap, so what lies there must fit the slot in
    // return. The rifle in Pack(0) lets Gun0 go there, while the scrap in Pack(1) refuses it; the
    // bandage in Store(0) does the same for medicine.
    Put(Pack(0), Cell(rifle, 1, 90));
    Put(Pack(1), Cell(scrap, 3));
    Put(Store(0), Cell(bandage, 1));
    struct Case {
        CellPlace from, to;
        bool allowed;
    } cases[] = {
        {Gun0, Gun1, true},
        {Gun0, MedicineSlot, false},
        {Gun0, HelmetSlot, false},
        {Gun0, Pack(4), true},
        {Gun0, Pack(0), true},
        {Gun0, Pack(1), false},
        {MedicineSlot, Store(0), true},
        {MedicineSlot, Pack(0), false},
        {MedicineSlot, Safe(0), true},
        {HelmetSlot, Store(5), true},
        {ArmourSlot, Pack(1), false},
        {HeadSlot, Store(3), true},
        {HelmetSlot, HelmetSlot, false},  // onto itself
        {BackpackSlot, Gun1, false},
        {HeadSlot, CostumeSlot, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from.slot) << "/" << c.from.index << " -> " << int(c.to.slot) << "/"
                                        << c.to.index);
        // Only the question is asked and no drop follows, so all cases can share one set-up and
        // their order does not matter.
        EXPECT_EQ(May(c.from, c.to), c.allowed);
    }
}

TEST_F(WarehouseMovesTest, TheCostumeSlotIsNeverLeftEmpty) {
    Put(Store(1), Cell(camo, 1));
    Put(Store(2), Cell(scrap, 1));
    // Store(0) is empty, so this drop would leave the character without a costume. Other slots may
    // be emptied this way, as HeadSlot onto Store(3) shows in the test above.
    EXPECT_FALSE(May(CostumeSlot, Store(0)));
    EXPECT_FALSE(May(CostumeSlot, Store(2)));
    ASSERT_TRUE(May(CostumeSlot, Store(1)));
    WarehouseMoves::Drop(*inventory, CostumeSlot, Store(1));
    EXPECT_EQ(ItemAt(CostumeSlot), camo);
    EXPECT_EQ(ItemAt(Store(1)), casual);
    EXPECT_EQ(refreshes, (std::vector<bool>{true}));  // the display characters rebuild their bodies
    ExpectSavedOnceAsShown();
}

TEST_F(WarehouseMovesTest, StorageItemsGoOntoEmptySlotsOfTheirKindOrSwapWithTheirKind) {
    // The different health values tell the pieces apart; the 40 is looked for again after the drop
    // to show that the gun kept its state.
    Put(Store(0), Cell(rifle, 1, 40));
    Put(Pack(0), Cell(helmet, 1, 10));
    Put(Safe(0), Cell(helmet, 1, 20));
    Put(Pack(1), Cell(pistol, 1, 50));
    EXPECT_TRUE(May(Store(0), Gun1));  // a gun onto the empty second gun slot
    EXPECT_TRUE(May(Store(0), Gun0));  // and onto the filled first one
    // Medicine shares its list with the guns, so belonging to the same list is not enough: the
    // kind of the slot itself decides.
    EXPECT_FALSE(May(Store(0), MedicineSlot));
    EXPECT_TRUE(May(Pack(0), HelmetSlot));
    EXPECT_TRUE(May(Safe(0), HelmetSlot));
    EXPECT_FALSE(May(Pack(1), BackpackSlot));  // a gun is no backpack
    EXPECT_TRUE(May(Store(0), Pack(3)));       // storage to storage, always
    EXPECT_TRUE(May(Pack(1), Safe(1)));
    EXPECT_FALSE(May(Pack(3), Safe(1)));  // an empty cell is not dragged

    ASSERT_TRUE(DropIfAllowed(Store(0), Gun1));
    EXPECT_EQ(ItemAt(Gun1), rifle);
    EXPECT_EQ(At(Gun1)->Health, 40);  // the same cell moved
    // The source place still holds a cell object that reports itself empty, not a null pointer.
    // Code that walks the lists can go on dereferencing entries after a move.
    EXPECT_TRUE(At(Store(0))->IsEmpty());
    // A gun change refreshes with false, because only head items and costumes call for a rebuilt
    // body.
    EXPECT_EQ(refreshes, (std::vector<bool>{false}));
    ExpectSavedOnceAsShown();
}

TEST_F(WarehouseMovesTest, TakingTheWornBackpackOffTestsTheBasicCapacity) {
    // Four backpack entries and an empty safe box: the small backpack comes off into a free cell.
    for (int i = 0; i < 4; ++i) Put(Pack(i), Cell(scrap, 1 + i));
    Put(Store(0), Cell(large, 1));
    // Without a backpack there are five basic cells and no safe box. The four scrap stacks and the
    // removed backpack itself make five entries, which just fits.
    EXPECT_TRUE(May(BackpackSlot, Pack(4)));
    EXPECT_TRUE(May(BackpackSlot, Store(1)));
    EXPECT_FALSE(May(BackpackSlot, Safe(0)));  // nowhere for it once no backpack is worn
    EXPECT_FALSE(May(BackpackSlot, Pack(0)));  // a cell holding something else
    EXPECT_TRUE(May(BackpackSlot, Store(0)));  // swapping with another backpack
    Put(Safe(0), Cell(scrap, 1));
    EXPECT_FALSE(May(BackpackSlot, Pack(4)));  // the safe box would have no cells
    // Asking is not silent: a refusal for lack of capacity shows its message from within MayDrop,
    // before any drop is tried.
    EXPECT_TRUE(Toasted("安全箱过满，无法操作！"));
    // Sending the backpack to the warehouse frees no safe box cell, so the scrap in the safe box
    // blocks this target just as it blocks the backpack cell.
    EXPECT_FALSE(May(BackpackSlot, Store(1)));
    EXPECT_TRUE(May(BackpackSlot, Store(0)));  // the large one keeps a safe box
    EXPECT_EQ(Saves(), 0);
}

TEST_F(WarehouseMovesTest, PuttingOnABackpackTestsTheCapacityItGives) {
    // The large backpack gives eight backpack cells and three safe box cells, and the contents are
    // measured against these numbers, not against what is worn now.
    Put(Store(0), Cell(large, 1));
    Put(Safe(0), Cell(large, 1));
    EXPECT_TRUE(May(Store(0), BackpackSlot));
    EXPECT_TRUE(May(Safe(0), BackpackSlot));
    // The large backpack's safe box has three cells: swapping from the safe box leaves the old one a cell.
    Put(Safe(1), Cell(scrap, 1));
    // After the swap the safe box would hold the old backpack and the scrap, two entries in three
    // cells.
    EXPECT_TRUE(May(Safe(0), BackpackSlot));
    EXPECT_FALSE(May(Store(2), BackpackSlot));  // an empty cell holds no backpack
}

TEST_F(WarehouseMovesTest, ABackpackDraggedOntoTheEmptySlotIsWornLikeADoubleClickWearsIt) {
    // No backpack worn: five basic cells, the last holding a backpack; the others full.
    At(BackpackSlot) = NewCell();
    // All five basic cells are taken, but the large backpack leaves its own cell when it is worn,
    // so four entries remain for eight cells.
    inventory->BackpackItems = {Cell(scrap, 1), Cell(rounds, 2), Cell(key, 1), Cell(helmet, 1, 5), Cell(large, 1)};
    // With no backpack worn there is no safe box, so its list has to be empty for the set-up to
    // match the slot.
    inventory->SafeBoxItems.clear();
    EXPECT_TRUE(May(Pack(4), BackpackSlot));
    EXPECT_FALSE(Toasted("背包过满，无法操作！"));
    WarehouseMoves::Drop(*inventory, Pack(4), BackpackSlot);
    EXPECT_EQ(ItemAt(BackpackSlot), large);
    EXPECT_EQ(inventory->BackpackItems.size(), 8u);  // re-packed to the new capacity
    EXPECT_EQ(inventory->SafeBoxItems.size(), 3u);
    // An empty cell reads as an empty title, so the four trailing blanks are real cells that the
    // re-packing added.
    EXPECT_EQ(Titles(inventory->BackpackItems),
              (std::vector<std::string>{"零件", "5.56", "钥匙", "钢盔", "", "", "", ""}));
    ExpectSavedOnceAsShown();
}

// ------------------------------------------------------------------ carrying drops out

TEST_F(WarehouseMovesTest, StacksOfOneItemMergeUpToTheirSizeAndSwapWhenEitherIsFull) {
    // The stack size is 60. 30 onto 50 has room for ten, leaving 20 and 60; 5 onto 50 empties the
    // source. 10 onto 60 shows the swap, since a merge would have left both as they were. 60 onto
    // 50 also swaps, though moving ten over would give the same numbers.
    struct Case {
        int source, target, sourceAfter, targetAfter;
    } cases[] = {{30, 50, 20, 60}, {5, 50, 0, 55}, {60, 50, 50, 60}, {10, 60, 60, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " onto " << c.target);
        Forget();
        Put(Pack(0), Cell(rounds, c.source));
        Put(Store(0), Cell(rounds, c.target));
        ASSERT_TRUE(DropIfAllowed(Pack(0), Store(0)));
        EXPECT_EQ(At(Store(0))->Quantity, c.targetAfter);
        // A used-up source counts as 0 through IsEmpty, so the check does not depend on the
        // quantity an empty cell may still carry.
        EXPECT_EQ(At(Pack(0))->IsEmpty() ? 0 : At(Pack(0))->Quantity, c.sourceAfter);
        ExpectSavedOnceAsShown();
    }
}

TEST_F(WarehouseMovesTest, StacksOfOtherItemsOrOtherBoughtMarksSwap) {
    // The last argument sets the bought mark. 5 and 10 would fit into one stack of 60, so the
    // differing mark alone makes this a swap; merging would lose track of which rounds were
    // bought.
    Put(Pack(0), Cell(rounds, 5, 0, false, true));
    Put(Store(0), Cell(rounds, 10));
    ASSERT_TRUE(DropIfAllowed(Pack(0), Store(0)));
    EXPECT_EQ(At(Store(0))->Quantity, 5);
    EXPECT_TRUE(At(Store(0))->IsBuyShop);
    EXPECT_EQ(At(Pack(0))->Quantity, 10);
    EXPECT_FALSE(At(Pack(0))->IsBuyShop);

    Put(Pack(1), Cell(scrap, 2));
    ASSERT_TRUE(DropIfAllowed(Pack(1), Store(0)));
    EXPECT_EQ(ItemAt(Store(0)), scrap);
    EXPECT_EQ(ItemAt(Pack(1)), rounds);
}

TEST_F(WarehouseMovesTest, DropsOnTheBackpackSlotRepackBothContainersAndSaveOnce) {
    // Expected result: the scrap stacks of 4 and 3 become one of 7 in the first cell, the rounds
    // move from safe box cell 1 to cell 0, and the lists grow to eight and three.
    Put(Store(0), Cell(large, 1));
    Put(Pack(2), Cell(scrap, 4));
    Put(Pack(4), Cell(scrap, 3));
    Put(Safe(1), Cell(rounds, 7));
    ASSERT_TRUE(DropIfAllowed(Store(0), BackpackSlot));
    EXPECT_EQ(ItemAt(BackpackSlot), large);
    EXPECT_EQ(ItemAt(Store(0)), small);
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{7, 0, 0, 0, 0, 0, 0, 0}));  // merged
    EXPECT_EQ(Quantities(inventory->SafeBoxItems), (std::vector<int>{7, 0, 0}));
    // The swap and both re-packings end in a single refresh and a single save, so listeners and
    // the file see only the finished state.
    EXPECT_EQ(refreshes, (std::vector<bool>{false}));
    ExpectSavedOnceAsShown();
}

// ------------------------------------------------------------------ double clicks

TEST_F(WarehouseMovesTest, EquipmentSlotsEmptyIntoTheFirstFreeBackpackCell) {
    // Costume and backpack are left out because they have rules of their own. The backpack is not
    // emptied between rounds, so each round needs another free cell.
    for (CellPlace slot : {Gun0, MedicineSlot, HelmetSlot, ArmourSlot, HeadSlot}) {
        SCOPED_TRACE(int(slot.slot));
        Forget();
        // Read before the click, since the slot is empty afterwards and could no longer say what
        // to search for.
        const InventoryItem* item = ItemAt(slot);
        const auto outcome = WarehouseMoves::DoubleClick(*inventory, slot);
        EXPECT_TRUE(outcome.changed);
        EXPECT_TRUE(At(slot)->IsEmpty());
        auto placed = std::find_if(inventory->BackpackItems.begin(), inventory->BackpackItems.end(),
                                   [item](const InventoryCell& c) { return c->ItemData == item; });
        EXPECT_NE(placed, inventory->BackpackItems.end());
        EXPECT_EQ(backpackEvents, 1);
        EXPECT_EQ(equipmentEvents, 1);
        // Taking the head item off also reports false, whereas putting one on from the backpack
        // reports true.
        EXPECT_EQ(refreshes, (std::vector<bool>{false}));
        EXPECT_TRUE(Played("选中"));
        ExpectSavedOnceAsShown();
    }
}

TEST_F(WarehouseMovesTest, AFullBackpackRefusesWhatTheSlotsSendIt) {
    // Five stacks fill the backpack completely; the following refusals come from the lack of a
    // free cell.
    for (int i = 0; i < 5; ++i) Put(Pack(i), Cell(scrap, 1));
    for (CellPlace slot : {Gun0, HelmetSlot, HeadSlot, BackpackSlot}) {
        Forget();
        EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, slot).changed);
        EXPECT_FALSE(At(slot)->IsEmpty());
        EXPECT_TRUE(Toasted("背包空间不足！"));
        EXPECT_EQ(Saves(), 0);
    }
    Forget();
    // The costume is refused with its own message even though the backpack is full as well: lack
    // of space is not the reason given.
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, CostumeSlot).changed);
    EXPECT_TRUE(Toasted("服饰无法单独卸下！"));
    EXPECT_TRUE(Played("选中"));
    EXPECT_TRUE(refreshes.empty());
    EXPECT_EQ(Saves(), 0);
}

TEST_F(WarehouseMovesTest, TheWornBackpackComesOffOnlyWhenTheBasicCellsHoldEverything) {
    Put(Pack(0), Cell(scrap, 1));
    Put(Safe(0), Cell(rounds, 3));
    // The backpack has room, but the rounds lie in a safe box that would vanish with the worn
    // backpack.
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, BackpackSlot).changed);
    EXPECT_TRUE(Toasted("安全箱过满，无法操作！"));
    EXPECT_EQ(Saves(), 0);

    Forget();
    At(Safe(0)) = NewCell();
    const auto outcome = WarehouseMoves::DoubleClick(*inventory, BackpackSlot);
    EXPECT_TRUE(outcome.changed && outcome.repacked);
    EXPECT_TRUE(At(BackpackSlot)->IsEmpty());
    // The removed backpack is an entry like any other and takes up one of the five basic cells,
    // here the second.
    EXPECT_EQ(Titles(inventory->BackpackItems), (std::vector<std::string>{"零件", "挎包", "", "", ""}));
    EXPECT_TRUE(inventory->SafeBoxItems.empty());
    EXPECT_EQ(equipmentEvents, 1);
    EXPECT_EQ(refreshes, (std::vector<bool>{false}));
    ExpectSavedOnceAsShown();
}

// In every row the clicked cell itself must end up in the slot, and what the slot held must end up
// in the clicked cell, or nothing if the slot was free.
TEST_F(WarehouseMovesTest, BackpackItemsGoToTheirSlots) {
    struct Case {
        const char* what;
        InventoryCell item;
        CellPlace slot;
        const InventoryItem* left;  // what the clicked cell holds afterwards
        bool rebuild;
    } cases[] = {
        {"a gun fills the free second slot", Cell(rifle, 1, 30), Gun1, nullptr, false},
        {"medicine swaps", Cell(bandage, 4), MedicineSlot, bandage, false},
        {"a helmet swaps", Cell(helmet, 1, 5), HelmetSlot, helmet, false},
        {"armour swaps", Cell(vest, 1, 5), ArmourSlot, vest, false},
        {"a head item swaps", Cell(cap, 1), HeadSlot, cap, true},
        {"a costume swaps", Cell(camo, 1), CostumeSlot, casual, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        // Comparing addresses shows that the cell object moved instead of being copied or merged.
        // The bandage row needs this, because the slot holds a bandage before and after. The table
        // keeps the object alive.
        Inventory_Item* clicked = c.item.get();
        Put(Pack(3), c.item);
        EXPECT_TRUE(WarehouseMoves::DoubleClick(*inventory, Pack(3)).changed);
        EXPECT_EQ(At(c.slot).get(), clicked);
        EXPECT_EQ(ItemAt(Pack(3)), c.left);
        EXPECT_EQ(backpackEvents, 1);
        EXPECT_EQ(equipmentEvents, 1);
        EXPECT_EQ(refreshes, (std::vector<bool>{c.rebuild}));
        ExpectSavedOnceAsShown();
        // Empties the second gun slot again, so the rifle of the first row does not stay equipped
        // for the later rows.
        At(Gun1) = NewCell();
    }
}

TEST_F(WarehouseMovesTest, AGunSwapsWithTheFirstWhenBothGunSlotsAreTaken) {
    Put(Gun1, Cell(rifle, 1, 80));
    // Keeps the old cell itself, so the later comparison proves that this very object went to the
    // clicked place.
    InventoryCell first = At(Gun0);
    Put(Pack(2), Cell(rifle, 1, 20));
    EXPECT_TRUE(WarehouseMoves::DoubleClick(*inventory, Pack(2)).changed);
    EXPECT_EQ(At(Gun0)->Health, 20);
    EXPECT_EQ(At(Pack(2)), first);
    EXPECT_EQ(At(Gun1)->Health, 80);
    ExpectSavedOnceAsShown();
}

TEST_F(WarehouseMovesTest, ABackpackIsWornOrSwappedWhenTheContentsFitAndBothContainersRepackEitherWay) {
    Put(Pack(1), Cell(large, 1));
    Put(Pack(3), Cell(scrap, 2));
    // The small backpack is worn, so this is a swap: the large one goes into the slot and the
    // small one becomes part of the contents.
    auto outcome = WarehouseMoves::DoubleClick(*inventory, Pack(1));
    EXPECT_TRUE(outcome.changed && outcome.repacked);
    EXPECT_EQ(ItemAt(BackpackSlot), large);
    EXPECT_EQ(inventory->BackpackItems.size(), 8u);
    // The small backpack stands second after re-packing, although the clicked cell was 1 and the
    // scrap lay further back in cell 3. Do not rely on entries keeping their old order.
    EXPECT_EQ(Titles(inventory->BackpackItems)[1], "挎包");
    ExpectSavedOnceAsShown();

    // Back to the small one with eight entries: refused, yet both containers are re-packed and saved.
    Forget();
    inventory->BackpackItems = {Cell(small, 1), Cell(scrap, 1),     Cell(scrap, 1),     Cell(rounds, 1),
                                Cell(key, 1),   Cell(pistol, 1, 1), Cell(helmet, 1, 1), Cell(vest, 1, 1)};
    outcome = WarehouseMoves::DoubleClick(*inventory, Pack(0));
    EXPECT_FALSE(outcome.changed);
    // A refusal can still rearrange both lists. A caller that looks only at the changed flag would
    // miss this and go on showing old cells.
    EXPECT_TRUE(outcome.repacked);
    EXPECT_EQ(ItemAt(BackpackSlot), large);
    EXPECT_TRUE(Toasted("背包过满，无法操作！"));
    EXPECT_EQ(Quantities(inventory->BackpackItems)[0], 2);  // the two scrap stacks merged
    EXPECT_EQ(equipmentEvents, 1);
    ExpectSavedOnceAsShown();
}

TEST_F(WarehouseMovesTest, PlainItemsOfTheBackpackGoToTheWarehouseWhenCommonAndStayOtherwise) {
    Put(Pack(0), Cell(scrap, 4));
    EXPECT_TRUE(WarehouseMoves::DoubleClick(*inventory, Pack(0)).changed);
    EXPECT_EQ(ItemAt(Store(0)), scrap);
    EXPECT_EQ(backpackEvents, 1);
    EXPECT_EQ(cwarehouseEvents, 1);
    ExpectSavedOnceAsShown();

    // Rounds and the key are not common items, so the click is acknowledged with a sound but
    // moves, refreshes and saves nothing.
    for (InventoryCell cell : {Cell(rounds, 30), Cell(key, 1)}) {
        Forget();
        Put(Pack(1), cell);
        EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, Pack(1)).changed);
        EXPECT_EQ(At(Pack(1)), cell);
        EXPECT_TRUE(Played("选中"));
        EXPECT_EQ(backpackEvents + cwarehouseEvents + equipmentEvents, 0);
        EXPECT_EQ(Saves(), 0);
    }
}

TEST_F(WarehouseMovesTest, SafeBoxItemsGoToTheWarehouseAndWarehouseItemsToTheBackpack) {
    // Rounds stay put when clicked in the backpack but leave the safe box, so the limit to common
    // items does not apply here.
    Put(Safe(1), Cell(rounds, 9));
    EXPECT_TRUE(WarehouseMoves::DoubleClick(*inventory, Safe(1)).changed);
    EXPECT_EQ(ItemAt(Store(0)), rounds);
    EXPECT_EQ(safeBoxEvents, 1);
    EXPECT_EQ(cwarehouseEvents, 1);
    ExpectSavedOnceAsShown();

    Forget();
    EXPECT_TRUE(WarehouseMoves::DoubleClick(*inventory, Store(0)).changed);
    EXPECT_EQ(ItemAt(Pack(0)), rounds);
    EXPECT_EQ(backpackEvents, 1);
    EXPECT_EQ(cwarehouseEvents, 1);
    ExpectSavedOnceAsShown();
}

TEST_F(WarehouseMovesTest, FullContainersRefuseDoubleClicksWithTheirMessage) {
    for (InventoryCell& cell : inventory->CwarehouseItems) cell = Cell(scrap, 1);
    for (InventoryCell& cell : inventory->BackpackItems) cell = Cell(scrap, 1);
    Put(Safe(0), Cell(rounds, 2));
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, Safe(0)).changed);
    EXPECT_TRUE(Toasted("仓库空间不足！"));
    // The backpack is full of single scraps and scrap does stack, yet a scrap is refused: a double
    // click needs an empty cell and does not top up a stack.
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, Store(0)).changed);
    EXPECT_TRUE(Toasted("背包空间不足！"));
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, Pack(0)).changed);
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(Played("错误"));
}

TEST_F(WarehouseMovesTest, EmptyCellsAndPlacesOutsideTheListsDoNothing) {
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, Pack(2)).changed);
    EXPECT_FALSE(WarehouseMoves::DoubleClick(*inventory, Store(99)).changed);
    EXPECT_FALSE(May(Store(99), Pack(0)));
    EXPECT_FALSE(May(Pack(0), Store(99)));
    // A slot kind that is not one of this screen's places is refused as a source, the same way as
    // an index past the end.
    EXPECT_FALSE(May({Slot::Trophy, 0}, Pack(0)));
    EXPECT_EQ(Saves(), 0);
    // The selection sound belongs to cells that hold something; an empty or missing place stays
    // silent.
    EXPECT_FALSE(Played("选中"));
}

}  // namespace
