// Coins, adding with stacking, ammunition and keys, compaction and the backpack-swap capacity tests.
#include <climits>

#include "InventoryFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "raid/inventory/CellStacking.hpp"

namespace {

// The fixture's setup creates only the item assets. A test calls Start to get an inventory with a
// counter on each of its four events, then writes cells straight into the public lists, runs one
// operation and compares quantities, marks, log lines and counters. Writing a list directly raises
// no event, so a counter shows what the operation itself announced. The coin operations are static
// and work without an inventory pointer, while the container operations are called on the
// inventory that Start returned.
struct InventoryOperationsTest : InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        // The last number is the stack limit, and most quantities in the adding tests are chosen
        // around this 20. The gun names its ammunition by title, so the title here and the last
        // argument of Gun must stay identical or TryRemoveAmmo finds no rounds.
        ammo = Item<InventoryItem_Ammo>("9mm手枪弹", 5, 20);
        gun = Gun("冲锋枪", 1000, 100, "9mm手枪弹");
        gold = Item<InventoryItem_Common>("金条", 300, 10);
        bag = Bag("背包", 0, 2);  // five backpack cells, two safe-box cells
    }
    // The handlers are attached after StartInventory returns, so events raised while the inventory
    // starts are not counted. A second call replaces the inventory pointer but does not reset the
    // counters; a test that starts several inventories has to do that itself.
    InventoryManager* Start(bool isGame = false) {
        inventory = StartInventory(isGame, bag);
        inventory->OnRefreshBackpackEvent.Add([this] { ++backpackEvents; });
        inventory->OnRefreshSafeBoxEvent.Add([this] { ++safeBoxEvents; });
        inventory->OnRefreshCwarehouseEvent.Add([this] { ++cwarehouseEvents; });
        inventory->OnCostEvent.Add([this] { ++costEvents; });
        return inventory;
    }
    InventoryItem_Ammo* ammo;
    InventoryItem_Weapon* gun;
    InventoryItem_Common* gold;
    InventoryItem_Backpack* bag;
    InventoryManager* inventory = nullptr;
    int backpackEvents = 0, safeBoxEvents = 0, cwarehouseEvents = 0, costEvents = 0;
};

// ------------------------------------------------------------------ coins

TEST_F(InventoryOperationsTest, PayingTheWholeBalanceSucceedsAndPayingMoreChangesNothing) {
    Corvane::AudioClips clips;
    // The two clips carry different names so that Played can tell the refusal sound from the
    // payment sound. Both live in the local clips object, whose address is handed to the audio
    // controller.
    clips.错误 = engine::AudioClip::Create("错误", 1, 8000, std::vector<float>(800, 0.1f));
    clips.消费 = engine::AudioClip::Create("消费", 1, 8000, std::vector<float>(800, 0.1f));
    Corvane::AudioController::Init(nullptr, &clips, 1);
    Start();
    inventory->Cost = 500;
    // One coin short. The refusal has to leave the balance alone and raise no cost event, and the
    // player learns of it through the log line and the error sound.
    EXPECT_FALSE(InventoryManager::RemoveCost(501));
    EXPECT_EQ(inventory->Cost, 500);
    EXPECT_TRUE(engine::Log::Contains("营地币不足!"));
    EXPECT_TRUE(Played("错误"));
    EXPECT_EQ(costEvents, 0);

    // A price equal to the balance is accepted, so the refusal applies only when the price is
    // greater. The free purchase below passes for the same reason: 0 is not more than a balance of
    // 0.
    EXPECT_TRUE(InventoryManager::RemoveCost(500));
    EXPECT_EQ(inventory->Cost, 0);
    EXPECT_EQ(costEvents, 1);
    EXPECT_TRUE(Played("消费"));
    EXPECT_TRUE(InventoryManager::RemoveCost(0));
}

TEST_F(InventoryOperationsTest, CoinsStayWithinZeroAndTheLargestAmount) {
    Start();
    // Only 5 coins of room are left, so adding 100 stops at INT_MAX where plain int addition would
    // overflow.
    inventory->Cost = INT_MAX - 5;
    InventoryManager::AddCost(100);
    EXPECT_EQ(inventory->Cost, INT_MAX);
    InventoryManager::AddCostAlone(INT_MAX);
    EXPECT_EQ(inventory->Cost, INT_MAX);
    // INT_MAX + INT_MIN is -1, which is below the lower limit and becomes 0.
    InventoryManager::AddCost(INT_MIN);
    EXPECT_EQ(inventory->Cost, 0);
    // Removing a negative price adds coins. 0 - INT_MIN is one more than an int can hold, so the
    // result has to be limited to INT_MAX; computing it in int would overflow.
    EXPECT_TRUE(InventoryManager::RemoveCost(INT_MIN));
    EXPECT_EQ(inventory->Cost, INT_MAX);
    // One event for each of the four calls, including the AddCostAlone that found the balance
    // already at INT_MAX and left it there.
    EXPECT_EQ(costEvents, 4);
}

// Start is deliberately not called. The static functions have to cope with having no instance: the
// payment reports failure and the earning logs an error.
TEST_F(InventoryOperationsTest, CoinOperationsWithoutAnInventoryDoNothing) {
    EXPECT_FALSE(InventoryManager::RemoveCost(1));
    InventoryManager::AddCost(1);
    EXPECT_TRUE(engine::Log::Contains("AddCost: there is no inventory", engine::LogLevel::Error));
}

TEST_F(InventoryOperationsTest, EarningSavesEverythingButTheRefundStoresOnlyTheCoins) {
    Start();
    // This save writes an empty backpack. The gold added next exists only in memory, so a full
    // save inside AddCostAlone would make it show up in the reloaded inventory, while a save of
    // the coins alone leaves cell 0 empty.
    inventory->Save();
    inventory->BackpackItems[0] = Cell(gold, 3);
    InventoryManager::AddCostAlone(250);
    InventoryManager* reloaded = StartInventory(false, bag);
    EXPECT_EQ(reloaded->Cost, InventoryManager::FirstRunCost + 250);
    EXPECT_TRUE(reloaded->BackpackItems[0]->IsEmpty());

    InventoryManager::AddCost(10);  // on the latest instance
    // A third inventory reads the total from the store: 250 from the refund plus 10 just earned.
    // No explicit Save follows AddCost, so the earning must have stored its coins itself.
    EXPECT_EQ(StartInventory(false, bag)->Cost, InventoryManager::FirstRunCost + 260);
}

// ------------------------------------------------------------------ adding

TEST_F(InventoryOperationsTest, StacksFillFirstAndTheRestGoesIntoFreeCellsOneStackEach) {
    Start();
    inventory->BackpackItems[0] = Cell(ammo, 15);
    inventory->BackpackItems[1] = Cell(ammo, 20);
    // Of the 30 units, 5 fill cell 0 from 15 to 20, cell 1 is already full, 20 go into cell 2 and
    // the last 5 into cell 3. Three cells change, but the event comes once per call, not once per
    // cell.
    EXPECT_TRUE(inventory->TryAdd(0, ammo, 30, false));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{20, 20, 20, 5, 0}));
    EXPECT_EQ(backpackEvents, 1);
}

TEST_F(InventoryOperationsTest, AnAddThatCannotPlaceEveryUnitChangesNothing) {
    // Both modes, camp and raid, must follow the same all-or-nothing rule.
    for (bool isGame : {false, true}) {
        Start(isGame);
        inventory->BackpackItems = {Cell(ammo, 15), Cell(gold, 1), Cell(gold, 1), Cell(gold, 1), NewCell()};
        // The log outlives a pass of the loop. Without clearing it, the second pass could find the
        // message of the first and succeed for the wrong reason.
        engine::Log::Clear();
        EXPECT_FALSE(inventory->TryAdd(0, ammo, 26, false)) << isGame;  // 5 + 20 fit, one unit does not
        EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{15, 1, 1, 1, 0})) << isGame;
        EXPECT_TRUE(engine::Log::Contains("Nothing added to the backpack: 26 x 9mm手枪弹")) << isGame;
        EXPECT_EQ(backpackEvents, 0);
        // Exactly the room there is, 5 on the stack and 20 in the free cell. It also shows that
        // the refused attempt used up none of that room.
        EXPECT_TRUE(inventory->TryAdd(0, ammo, 25, false)) << isGame;
        // The successful add has just counted an event, and Start keeps the counter, so the check
        // for 0 in the next pass needs this reset.
        backpackEvents = 0;
    }
}

TEST_F(InventoryOperationsTest, AddingWhatFitsPlacesAsManyUnitsAsThereIsRoomFor) {
    Start(true);
    // After the quantity, Cell takes the health, the found mark (IsGame) and the bought mark
    // (IsBuyShop). The last cell is therefore a bought stack of 18, with room for 2 that found
    // units may not use.
    inventory->BackpackItems = {Cell(ammo, 15), Cell(gold, 1), NewCell(), Cell(gold, 1), Cell(ammo, 18, 0, false, true)};
    // 5 onto the stack, 20 into the free cell; the bought stack takes none; 5 are left over.
    EXPECT_EQ(inventory->AddWhatFits(0, ammo, 30, false), 25);
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{20, 1, 20, 1, 18}));
    EXPECT_EQ(backpackEvents, 1);
    // Full for found ammunition: the bought stack still has room for 2, but its mark differs. The
    // result is 0 and no event follows.
    EXPECT_EQ(inventory->AddWhatFits(0, ammo, 3, false), 0);  // full
    EXPECT_EQ(backpackEvents, 1) << "nothing placed, nothing raised";
    // A quantity of 0 and an unknown container number both give 0 placed units, the same answer as
    // a full container.
    EXPECT_EQ(inventory->AddWhatFits(0, ammo, 0, false), 0);
    EXPECT_EQ(inventory->AddWhatFits(7, ammo, 3, false), 0);
}

// Container 1 is the safe box. Five rounds are far below the stack limit of 20, yet the second add
// takes a second cell, and a single further round is refused although either cell could hold 15
// more. Only the two successful adds raise the event.
TEST_F(InventoryOperationsTest, TheSafeBoxNeverStacks) {
    Start();
    EXPECT_TRUE(inventory->TryAdd(1, ammo, 5, false));
    EXPECT_TRUE(inventory->TryAdd(1, ammo, 5, false));
    EXPECT_EQ(Quantities(inventory->SafeBoxItems), (std::vector<int>{5, 5}));
    EXPECT_FALSE(inventory->TryAdd(1, ammo, 1, false));
    EXPECT_EQ(safeBoxEvents, 2);
}

TEST_F(InventoryOperationsTest, OneUnitPerCellForItemsThatDoNotStack) {
    Start();
    // The worn gun sits between free cells, so the three new ones must go around it to cells 0, 2
    // and 3 without touching its health of 20.
    inventory->BackpackItems[1] = Cell(gun, 1, 20);
    EXPECT_TRUE(inventory->TryAdd(0, gun, 3, true));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{1, 1, 1, 1, 0}));
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(inventory->BackpackItems[i]->Health, 100) << "new guns arrive at full durability";
        EXPECT_TRUE(inventory->BackpackItems[i]->IsBuyShop);
    }
    EXPECT_EQ(inventory->BackpackItems[1]->Health, 20);
    // One free cell is left for two guns. As nothing stacks, the add is refused as a whole.
    EXPECT_FALSE(inventory->TryAdd(0, gun, 2, false));
}

TEST_F(InventoryOperationsTest, AddsToTheWarehouseStackLikeTheBackpack) {
    Start();
    // The partial stack lies behind four empty cells. Container 2 tops it up first, 8 + 2 = 10,
    // and only then puts the remaining 3 into cell 0.
    inventory->CwarehouseItems[4] = Cell(gold, 8);
    EXPECT_TRUE(inventory->TryAdd(2, gold, 5, false));
    EXPECT_EQ(inventory->CwarehouseItems[4]->Quantity, 10);
    EXPECT_EQ(inventory->CwarehouseItems[0]->Quantity, 3);
    EXPECT_EQ(cwarehouseEvents, 1);
}

TEST_F(InventoryOperationsTest, RefusesUnknownContainersMissingItemsAndQuantitiesBelowOne) {
    Start();
    // The valid container numbers are 0 for the backpack, 1 for the safe box and 2 for the
    // warehouse, so 3 and -1 lie just outside on either side. The backpack has free cells
    // throughout, which means no refusal here is caused by lack of room.
    EXPECT_FALSE(inventory->TryAdd(3, gold, 1, false));
    EXPECT_FALSE(inventory->TryAdd(-1, gold, 1, false));
    EXPECT_FALSE(inventory->TryAdd(0, nullptr, 1, false));
    EXPECT_FALSE(inventory->TryAdd(0, gold, 0, false));
    EXPECT_FALSE(inventory->TryAdd(0, gold, -5, false));
    EXPECT_FALSE(inventory->TryAddNew(5, gold, 1, false));
    EXPECT_FALSE(inventory->IsAdd(-2));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>(5, 0)));
    EXPECT_EQ(backpackEvents, 0);
}

TEST_F(InventoryOperationsTest, AddNewTakesTheFirstEmptyCellWithoutStacking) {
    Start();
    inventory->BackpackItems[0] = Cell(gold, 4);
    // Cell 0 has room for 6 more, but TryAddNew passes over it and uses cell 1. TryAdd would have
    // made a stack of 7 instead.
    EXPECT_TRUE(inventory->TryAddNew(0, gold, 3, false));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{4, 3, 0, 0, 0}));
    // One call fills one cell at most, so 11 units against a limit of 10 are refused even though
    // three cells are empty.
    EXPECT_FALSE(inventory->TryAddNew(0, gold, 11, false));  // more than one stack
    EXPECT_EQ(backpackEvents, 1);

    // Both stacks have room for 9 more, but IsAdd and TryAddNew look for an empty cell and find
    // none. The backpack still has some, so the answer for container 0 stays true.
    inventory->SafeBoxItems = {Cell(gold, 1), Cell(gold, 1)};
    EXPECT_FALSE(inventory->IsAdd(1));
    EXPECT_FALSE(inventory->TryAddNew(1, gold, 1, false));
    EXPECT_EQ(safeBoxEvents, 0);
    EXPECT_TRUE(inventory->IsAdd(0));
}

// ------------------------------------------------------------------ ammunition and keys

TEST_F(InventoryOperationsTest, RoundsComeFromTheGunsAmmunitionInCellOrder) {
    Start();
    inventory->WeaponItems[0] = Cell(gun, 1, 100);
    inventory->BackpackItems = {Cell(ammo, 1), Cell(gold, 1), Cell(ammo, 5), NewCell(), Cell(ammo, 2)};
    // Keeps a handle to the cell about to be emptied, so that its identity can be compared
    // afterwards. Code that holds on to such a handle no longer refers to what the list has in
    // that place.
    InventoryCell first = inventory->BackpackItems[0];
    EXPECT_TRUE(inventory->TryRemoveAmmo(0, 1));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{0, 1, 5, 0, 2}));
    EXPECT_NE(inventory->BackpackItems[0], first) << "an emptied cell is a new cell";

    // Six rounds span two cells: all 5 from cell 2, then 1 from cell 4, which keeps 1. The gold in
    // between is skipped because it is not the gun's ammunition.
    EXPECT_TRUE(inventory->TryRemoveAmmo(0, 6));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{0, 1, 0, 0, 1}));
    // Only one round is left. The request for two takes nothing, so a caller does not have to deal
    // with a partial removal.
    EXPECT_FALSE(inventory->TryRemoveAmmo(0, 2));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{0, 1, 0, 0, 1}));
    // Two removals changed the backpack without an event, so a caller that needs one cannot rely
    // on TryRemoveAmmo to raise it.
    EXPECT_EQ(backpackEvents, 0);
}

TEST_F(InventoryOperationsTest, NoRoundsWithoutAGunItsAmmunitionOrASensibleCount) {
    Start();
    // Ten matching rounds are present the whole time, so each refusal must come from the slot, the
    // gun or the count.
    inventory->BackpackItems[0] = Cell(ammo, 10);
    EXPECT_FALSE(inventory->TryRemoveAmmo(0, 1));  // empty slot
    inventory->WeaponItems[1] = Cell(Gun("信号枪", 10, 10), 1, 10);
    EXPECT_FALSE(inventory->TryRemoveAmmo(1, 1));  // no ammunition title
    // Slot 0 now holds a usable gun, which leaves the count as the only reason for the next two
    // refusals.
    inventory->WeaponItems[0] = Cell(gun, 1, 100);
    EXPECT_FALSE(inventory->TryRemoveAmmo(0, 0));
    EXPECT_FALSE(inventory->TryRemoveAmmo(0, -3));
    EXPECT_FALSE(inventory->TryRemoveAmmo(7, 1));
    EXPECT_EQ(inventory->BackpackItems[0]->Quantity, 10);
}

TEST_F(InventoryOperationsTest, AKeyIsUsedOneAtATime) {
    Start();
    auto* key = Item<InventoryItem_key>("红色门禁卡", 100, 5);
    inventory->BackpackItems[1] = Cell(key, 1);
    inventory->BackpackItems[3] = Cell(key, 3);
    // Although 3 is passed, one key goes, taken from cell 1 as the first cell with that title.
    // With cell 1 empty, the next call takes one from cell 3, 3 - 1 = 2.
    EXPECT_TRUE(inventory->TryRemoveKey("红色门禁卡", 3));
    EXPECT_TRUE(inventory->BackpackItems[1]->IsEmpty());
    EXPECT_TRUE(inventory->TryRemoveKey("红色门禁卡", 1));
    EXPECT_EQ(inventory->BackpackItems[3]->Quantity, 2);
    EXPECT_FALSE(inventory->TryRemoveKey("蓝色门禁卡", 1));
}

// ------------------------------------------------------------------ compaction

TEST_F(InventoryOperationsTest, CompactingMergesStacksInEveryContainer) {
    auto* parts = Item<InventoryItem_Common>("零件", 10, 10);
    Start();
    inventory->BackpackItems = {Cell(parts, 6), NewCell(), Cell(parts, 6), Cell(parts, 6), NewCell()};
    // The three sixes make 18, which becomes one full stack of 10 and a rest of 8, moved to the
    // front with the empty cells behind.
    inventory->RefreshBackpackCapacity();
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{10, 8, 0, 0, 0}));

    // Compaction does merge in the safe box, 6 + 6 = 10 + 2, unlike TryAdd, which leaves stacks
    // there alone.
    inventory->SafeBoxItems = {Cell(parts, 6), Cell(parts, 6)};
    inventory->RefreshSafeBoxCapacity();
    EXPECT_EQ(Quantities(inventory->SafeBoxItems), (std::vector<int>{10, 2}));

    inventory->CwarehouseItems = {Cell(parts, 6), Cell(parts, 6), Cell(parts, 6)};
    inventory->SortCwarehouse();
    EXPECT_EQ(Quantities(inventory->CwarehouseItems), (std::vector<int>{10, 8, 0}));
    // None of the three compactions raises an event; a caller that wants one has to see to it.
    EXPECT_EQ(backpackEvents + safeBoxEvents + cwarehouseEvents, 0);
}

TEST_F(InventoryOperationsTest, MergedCellsKeepTheirMarksAndTheOverflowCarriesTheLaterCells) {
    auto* parts = Item<InventoryItem_Common>("零件", 10, 10);
    Start();
    // Both cells are bought, so they may merge although their health and found marks differ. The
    // first takes 4 units to reach 10 and keeps its own marks; the remaining 2 keep the health of
    // 2 and the found mark of the second cell.
    inventory->BackpackItems = {Cell(parts, 6, 1, false, true), Cell(parts, 6, 2, true, true), NewCell(),
                                NewCell(), NewCell()};
    inventory->RefreshBackpackCapacity();
    const Inventory_Item& full = *inventory->BackpackItems[0];
    const Inventory_Item& rest = *inventory->BackpackItems[1];
    EXPECT_EQ(full.Quantity, 10);
    EXPECT_FALSE(full.IsGame);
    EXPECT_EQ(rest.Quantity, 2);
    EXPECT_EQ(rest.Health, 2);
    EXPECT_TRUE(rest.IsGame);
    EXPECT_TRUE(full.IsBuyShop && rest.IsBuyShop);
}

// ------------------------------------------------------------------ bought marks through merges

TEST_F(InventoryOperationsTest, StacksWithDifferentBoughtMarksNeverMerge) {
    auto* parts = Item<InventoryItem_Common>("零件", 10, 10);
    Start();
    // Adding: bought units skip a found partial stack, found units skip a bought one.
    inventory->BackpackItems = {Cell(parts, 4), Cell(parts, 4, 0, false, true), NewCell(), NewCell(), NewCell()};
    // The last argument is the bought mark. Three bought units raise cell 1 from 4 to 7, then two
    // unbought ones raise cell 0 from 4 to 6.
    EXPECT_TRUE(inventory->TryAdd(0, parts, 3, true));
    EXPECT_TRUE(inventory->TryAdd(0, parts, 2, false));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{6, 7, 0, 0, 0}));
    EXPECT_FALSE(inventory->BackpackItems[0]->IsBuyShop);
    EXPECT_TRUE(inventory->BackpackItems[1]->IsBuyShop);

    // Compaction keeps them apart in every container, and the capacity tests count them apart.
    inventory->BackpackItems = {Cell(parts, 3), Cell(parts, 3, 0, false, true), Cell(parts, 3), NewCell(), NewCell()};
    inventory->RefreshBackpackCapacity();
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{6, 3, 0, 0, 0}));
    EXPECT_EQ(inventory->BackpackItems[0]->IsBuyShop, false);
    EXPECT_EQ(inventory->BackpackItems[1]->IsBuyShop, true);
    inventory->BackpackItems = {Cell(parts, 1), Cell(parts, 1, 0, false, true), Cell(gold, 1), Cell(ammo, 1), NewCell()};
    // The two kinds of parts, the gold and the ammunition are four entries, and the backpack
    // itself needs a fifth cell. Four are offered, so the answer is no; counting the parts as one
    // merged stack would wrongly give yes.
    EXPECT_FALSE(inventory->CanSetBackpackToBackpackCapacity(4, 0));
    // 5 + 5 would fill one stack of 10 exactly, so only the differing marks keep these two cells
    // apart.
    inventory->CwarehouseItems = {Cell(parts, 5, 0, false, true), Cell(parts, 5), NewCell()};
    inventory->SortCwarehouse();
    EXPECT_EQ(Quantities(inventory->CwarehouseItems), (std::vector<int>{5, 5, 0}));
}

// MergeOnDrop changes the cells only for Filled and Emptied; Swap leaves both as they were for the
// caller to exchange. Filled moves what fits: 50 + 30 with a limit of 60 gives 60 and 20. Emptied
// raises the target but leaves the source count standing, 5 in the second case, so the caller has
// to clear that cell or the units exist twice.
TEST_F(InventoryOperationsTest, ADropMergesOnlyPartialStacksOfOneItemAndOneMark) {
    auto* rounds = Item<InventoryItem_Ammo>("5.56", 5, 60);
    struct Case {
        const char* what;
        InventoryCell target, source;
        DropMerge result;
        int target_after, source_after;
    } cases[] = {
        {"fills the target", Cell(rounds, 50), Cell(rounds, 30), DropMerge::Filled, 60, 20},
        {"takes everything", Cell(rounds, 50), Cell(rounds, 5), DropMerge::Emptied, 55, 5},
        {"a full source swaps", Cell(rounds, 50), Cell(rounds, 60), DropMerge::Swap, 50, 60},
        {"a full target swaps", Cell(rounds, 60), Cell(rounds, 5), DropMerge::Swap, 60, 5},
        {"other items swap", Cell(rounds, 10), Cell(ammo, 5), DropMerge::Swap, 10, 5},
        {"bought onto found swaps", Cell(rounds, 10), Cell(rounds, 5, 0, false, true), DropMerge::Swap, 10, 5},
        {"found onto bought swaps", Cell(rounds, 10, 0, false, true), Cell(rounds, 5), DropMerge::Swap, 10, 5},
        {"bought onto bought merges", Cell(rounds, 10, 0, false, true), Cell(rounds, 5, 0, false, true),
         DropMerge::Emptied, 15, 5},
        {"single items swap", Cell(gun, 1, 30), Cell(gun, 1, 90), DropMerge::Swap, 1, 1},
        {"onto an empty cell swaps", NewCell(), Cell(rounds, 5), DropMerge::Swap, 0, 5},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MergeOnDrop(*c.target, *c.source), c.result);
        EXPECT_EQ(c.target->Quantity, c.target_after);
        EXPECT_EQ(c.source->Quantity, c.source_after);
    }
}

TEST_F(InventoryOperationsTest, TheBackpackSortsByQualityFirstAndStorageByKind) {
    auto* rare = Item<InventoryItem_Common>("B显卡", 10, 5);
    rare->Quality = ItemQuality::Rare;
    auto* common = Item<InventoryItem_Common>("A电池", 10, 5);
    Start();
    // The two common stacks hold 7 units together with a limit of 5, so they stay two cells, 5 and
    // 2, with the fuller one first. In the backpack the rare item leads by its quality; in the
    // warehouse quality does not lift it, and it follows the A title of the same kind.
    const InventoryList mixed = {Cell(ammo, 3), Cell(common, 2), Cell(gun, 1, 10), Cell(rare, 1), Cell(common, 5)};
    inventory->BackpackItems = mixed;
    inventory->RefreshBackpackCapacity();
    EXPECT_EQ(Titles(inventory->BackpackItems), (std::vector<std::string>{"B显卡", "A电池", "A电池", "冲锋枪", "9mm手枪弹"}));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{1, 5, 2, 1, 3}));

    inventory->CwarehouseItems = mixed;
    inventory->SortCwarehouse();
    EXPECT_EQ(Titles(inventory->CwarehouseItems), (std::vector<std::string>{"A电池", "A电池", "B显卡", "冲锋枪", "9mm手枪弹"}));
}

TEST_F(InventoryOperationsTest, ABackpackOverItsCapacityDropsTheEntriesSortedLastAndSaysSo) {
    Start();
    auto* phone = Item<InventoryItem_Common>("旧手机", 10);
    // Six cells for a capacity of five, but the two gold cells merge into one. That leaves five
    // entries, so nothing is dropped in this first round; the phones have no stack limit given and
    // stay one per cell.
    inventory->BackpackItems = {Cell(phone, 1), Cell(gold, 1), Cell(gold, 1)};
    inventory->BackpackItems.insert(inventory->BackpackItems.end(), {Cell(ammo, 1), Cell(gun, 1, 5), Cell(phone, 1)});
    inventory->RefreshBackpackCapacity();
    EXPECT_EQ(inventory->BackpackItems.size(), 5u);
    EXPECT_EQ(Titles(inventory->BackpackItems), (std::vector<std::string>{"旧手机", "旧手机", "金条", "冲锋枪", "9mm手枪弹"}));
    EXPECT_EQ(Quantities(inventory->BackpackItems), (std::vector<int>{1, 1, 2, 1, 1}));

    inventory->BackpackItems.push_back(Cell(gold, 1));
    inventory->BackpackItems.push_back(Cell(phone, 1));
    inventory->BackpackItems.push_back(Cell(phone, 1));
    // Now there are four phones, one gold stack of 3, the gun and the ammunition, seven entries
    // for five cells. The gun and the ammunition sort last and are the two that go.
    inventory->RefreshBackpackCapacity();
    EXPECT_TRUE(engine::Log::Contains("dropped 1 x 9mm手枪弹", engine::LogLevel::Warning));
}

TEST_F(InventoryOperationsTest, ASafeBoxWithoutABackpackHasNoCells) {
    InventoryManager* bare = StartInventory(false);
    EXPECT_EQ(bare->BackpackItems.size(), 5u);
    // These cells are put in by hand. Without a backpack the capacity is 0, so the refresh has to
    // remove them and not just leave the list as it is.
    bare->SafeBoxItems = {NewCell(), NewCell()};
    bare->RefreshSafeBoxCapacity();
    EXPECT_TRUE(bare->SafeBoxItems.empty());
}

TEST_F(InventoryOperationsTest, TheCampSavesASafeBoxRepackAndTheRaidDoesNot) {
    for (bool isGame : {false, true}) {
        Start(isGame);
        // Clears whatever was logged while starting, so the count below covers the repack alone.
        engine::Log::Clear();
        inventory->RefreshSafeBoxCapacity();
        EXPECT_EQ(engine::Log::Count("存档"), isGame ? 0 : 1);
    }
}

TEST_F(InventoryOperationsTest, TheWarehouseGrowsByEmptyCellsAndSaves) {
    Start();
    engine::Log::Clear();
    inventory->AddCwarehouseItem(6);
    EXPECT_EQ(inventory->CwarehouseItems.size(), 18u);
    EXPECT_EQ(cwarehouseEvents, 1);
    EXPECT_EQ(engine::Log::Count("存档"), 1);
    // A new inventory reads the 12 + 6 cells back, which shows that the larger size reached the
    // store and not just the log.
    EXPECT_EQ(StartInventory(false, bag)->CwarehouseItems.size(), 18u);
}

// ------------------------------------------------------------------ capacity tests

TEST_F(InventoryOperationsTest, TakingTheBackpackOffNeedsRoomForItInTheBasicBackpack) {
    Start();
    // The arguments are the backpack and safe-box cells that would remain. The gold adds up to 11,
    // that is 10 + 1 in two entries, and with ammunition and gun there are four. The backpack
    // being taken off is the fifth and just fits.
    inventory->BackpackItems = {Cell(gold, 5), Cell(gold, 6), Cell(ammo, 3), Cell(gun, 1, 1), NewCell()};
    EXPECT_TRUE(inventory->CanSetBackpackToBackpackCapacity(5, 0));
    inventory->BackpackItems[4] = Cell(ammo, 3);  // merges with the other ammunition: still four entries
    EXPECT_TRUE(inventory->CanSetBackpackToBackpackCapacity(5, 0));
    // The second gun cannot merge and makes five entries, six with the backpack itself. Sending
    // the backpack to the warehouse still works below, because then it needs no cell among the
    // five.
    inventory->BackpackItems[4] = Cell(gun, 1, 1);
    EXPECT_FALSE(inventory->CanSetBackpackToBackpackCapacity(5, 0));
    EXPECT_TRUE(engine::Log::Contains("背包过满，无法操作！"));
    EXPECT_TRUE(inventory->CanSetBackpackToCwarehouseCapacity(5, 0));
}

TEST_F(InventoryOperationsTest, TheSafeBoxIsTestedAfterTheBackpack) {
    Start();
    inventory->SafeBoxItems = {Cell(gold, 1), Cell(ammo, 1)};
    // The two entries fit two safe-box cells as long as the backpack goes elsewhere. Put into the
    // safe box it becomes a third entry, which fails with 2 cells and passes with 3. The backpack
    // is empty, so the refusal must name the safe box.
    EXPECT_TRUE(inventory->CanSetBackpackToCwarehouseCapacity(5, 2));
    EXPECT_FALSE(inventory->CanSetBackpackToSafeBoxCapacity(5, 2));
    EXPECT_TRUE(engine::Log::Contains("安全箱过满，无法操作！"));
    EXPECT_FALSE(engine::Log::Contains("背包过满"));
    EXPECT_TRUE(inventory->CanSetBackpackToSafeBoxCapacity(5, 3));
    // The smallest int must count as no room. Arithmetic that took one cell off such a capacity
    // would wrap to a huge number and let everything pass.
    EXPECT_FALSE(inventory->CanSetBackpackToBackpackCapacity(INT_MIN, INT_MIN));
}

}  // namespace
