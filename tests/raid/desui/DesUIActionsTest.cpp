// The item panel's actions: sell, repair, split and discard, their refusals, and what reaches the save
// file (each action's changes in one save, none inside a raid).
#include "DesUITestSupport.hpp"

namespace {

// Builds the item-panel scene, puts chosen cells into the inventory and drives the panel's
// actions, by tapping its buttons or by calling the methods directly. Each test then checks the
// results: coins, cells, refresh events, toasts, sounds, panel state and the number of saves.
// Ready comes first, because it clears the log that Saves counts in, and Show needs the cell
// already in its container. Reloaded starts a second inventory from the save file, so the two
// tests that use it call it last.
struct DesUIActionsTest : DesUITest {
    // The scene with a two-cell safe box; the log starts empty.
    content::DesUIFixture Ready(bool isGame = false) {
        // Scene runs one frame, so the inventory has loaded before its safe box is replaced; saves
        // logged up to here are cleared and do not count in the tests.
        content::DesUIFixture f = Scene(isGame);
        f.inventory->SafeBoxItems = Empty(2);
        engine::Log::Clear();
        return f;
    }
    // Equipment is not reached through Container, so its list is picked by hand. The panel
    // receives the list's own cell, with its place and index. The wait outlasts the opening fade.
    // A failed ASSERT here leaves only this helper, and the calling test runs on.
    void Show(content::DesUIFixture& f, int place, int index, bool isGame) {
        InventoryList& list = place == DesUI::EquipmentCode ? f.inventory->ArmorItems : *f.inventory->Container(place);
        f.panel->Open(list[size_t(index)], place, index, isGame, false);
        RunFor(0.2f);
        ASSERT_EQ(f.panel->state(), DesUI::State::Open);
    }
    // What the next run reads from the save file.
    InventoryManager* Reloaded() {
        engine::KeyValueSave::Reset();
        return StartInventory();
    }
};

// Counts the raises of one event from now on.
struct Counter {
    // The handler is never removed from the event, so it holds a share of the count instead of a
    // pointer to this object. Counters made in a loop may die while their handlers stay
    // registered, and each new one still starts from 0.
    explicit Counter(engine::Event<>& event) { event.Add([n = count] { ++*n; }); }
    int operator()() const { return *count; }
    // The default initializer runs before the constructor's body, so the lambda captures a count
    // that already exists.
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

TEST_F(DesUIActionsTest, SellingThroughTheCellAndTheButtonPaysAndEmptiesTheCellInOneSave) {
    content::DesUIFixture f = Ready();
    f.inventory->BackpackItems[2] = Cell(ammo, 12);
    Counter backpackChanged(f.inventory->OnRefreshBackpackEvent);
    Tap(At(f.backpackCells[2]));
    // A single click is reported a quarter second after the tap, in case a second one follows; the
    // other 0.15 s covers the opening fade.
    RunFor(0.25f + 0.15f);
    ASSERT_EQ(f.panel->state(), DesUI::State::Open);
    Tap(At(f.panel->出售Button.get()));

    // Twelve rounds at 5 each make 60.
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost + 60);
    EXPECT_TRUE(f.inventory->BackpackItems[2]->IsEmpty());
    EXPECT_EQ(backpackChanged(), 1);
    EXPECT_TRUE(Played("出售"));
    EXPECT_EQ(f.coins->Cost, InventoryManager::FirstRunCost + 60);
    EXPECT_EQ(f.panel->state(), DesUI::State::Closing);
    // One save must hold both the payment and the emptied cell. Two saves could leave a file with
    // the coins paid and the rounds still there.
    EXPECT_EQ(Saves(), 1);
    InventoryManager* next = Reloaded();
    EXPECT_EQ(next->Cost, InventoryManager::FirstRunCost + 60);
    EXPECT_TRUE(next->BackpackItems[2]->IsEmpty());
}

TEST_F(DesUIActionsTest, SellingRaisesTheEventOfTheCellsContainer) {
    struct Case {
        int place;
        // A pointer to member lets each row name its event, which is bound to this scene's
        // inventory when the Counter is made.
        engine::Event<> InventoryManager::*event;
    } cases[] = {{0, &InventoryManager::OnRefreshBackpackEvent},
                 {1, &InventoryManager::OnRefreshSafeBoxEvent},
                 {2, &InventoryManager::OnRefreshCwarehouseEvent}};
    content::DesUIFixture f = Ready();
    for (const Case& c : cases) {
        // Half of the gun's 100 durability is left, so it sells for half of its 1000: the 500
        // expected below.
        SCOPED_TRACE(c.place);
        (*f.inventory->Container(c.place))[1] = Cell(gun, 1, 50);
        // Coins add up over the three sales, so each case compares with the amount just before its
        // own.
        const int32_t coins = f.inventory->Cost;
        Counter changed(f.inventory->*c.event);
        Show(f, c.place, 1, false);
        f.panel->出售();
        EXPECT_EQ(f.inventory->Cost, coins + 500);
        EXPECT_TRUE((*f.inventory->Container(c.place))[1]->IsEmpty());
        EXPECT_EQ(changed(), 1);
        // Lets the closing fade end, so the next case opens from a closed panel.
        RunFor(0.5f);
    }
}

TEST_F(DesUIActionsTest, RepairPaysTheSinglePrecisionPriceAndSavesTheRepairWithThePayment) {
    content::DesUIFixture f = Ready();
    f.inventory->BackpackItems[0] = Cell(gun, 1, 37);
    Show(f, 0, 0, false);
    Tap(At(f.panel->修复Button.get()));
    // Half the value is 500 and 63 of 100 durability is missing: 500 * 0.63 = 315.
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost - 315);
    EXPECT_EQ(f.inventory->BackpackItems[0]->Health, 100);
    EXPECT_TRUE(Toasted("手枪 修复完成!"));
    EXPECT_TRUE(Played("修复"));
    EXPECT_EQ(f.panel->state(), DesUI::State::Closing);
    EXPECT_EQ(Saves(), 1);
    InventoryManager* next = Reloaded();
    EXPECT_EQ(next->Cost, InventoryManager::FirstRunCost - 315);
    EXPECT_EQ(next->BackpackItems[0]->Health, 100);
}

TEST_F(DesUIActionsTest, RepairingAWornHelmetRefreshesTheEquipment) {
    content::DesUIFixture f = Ready();
    f.inventory->ArmorItems[0] = Cell(helmet, 1, 20);
    Counter equipmentChanged(f.inventory->OnRefreshEquipmentEvent);
    Show(f, DesUI::EquipmentCode, 0, false);
    f.panel->修复();
    // Repair fills up to the item's own maximum, 80 for this helmet, not to a fixed 100.
    EXPECT_EQ(f.inventory->ArmorItems[0]->Health, 80);
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost - 225);  // 0.75 of 300
    EXPECT_EQ(equipmentChanged(), 1);
}

TEST_F(DesUIActionsTest, RepairRefusalsChangeNothingAndLeaveThePanelOpen) {
    content::DesUIFixture f = Ready();
    // The helmet's maximum is 80, so this one is whole and the refusal comes from its condition,
    // not from the price.
    f.inventory->BackpackItems[0] = Cell(helmet, 1, 80);
    f.inventory->BackpackItems[1] = Cell(gun, 1, 37);
    Show(f, 0, 0, false);
    f.panel->修复();
    EXPECT_TRUE(Toasted("钢盔 无需修复!"));
    EXPECT_TRUE(Played("错误"));
    // A close begun by the refusal would have finished or be under way by now, so Open here means
    // that none was started.
    RunFor(0.3f);
    EXPECT_EQ(f.panel->state(), DesUI::State::Open);

    // One coin short of the 315 this repair costs, which pins the boundary of the check.
    f.inventory->Cost = 314;
    Show(f, 0, 1, false);
    f.panel->修复();
    EXPECT_TRUE(Toasted("营地币不足!"));
    EXPECT_EQ(f.inventory->Cost, 314);
    EXPECT_EQ(f.inventory->BackpackItems[1]->Health, 37);
    RunFor(0.3f);
    EXPECT_EQ(f.panel->state(), DesUI::State::Open);
    EXPECT_EQ(Saves(), 0);
}

struct DesUISplitTest : DesUIActionsTest, ::testing::WithParamInterface<bool> {};

TEST_P(DesUISplitTest, SplittingPutsTheSmallerHalfIntoTheFirstEmptyCellKeepingOnlyTheBoughtMark) {
    const bool isGame = GetParam();
    // The new stack gets the quantity halved and rounded down, and the old cell keeps the rest: 7
    // / 2 = 3 moves and 4 stays. An odd round therefore stays where it was.
    struct Case {
        int quantity, kept, split;
    } cases[] = {{7, 4, 3}, {2, 1, 1}, {60, 30, 30}};
    content::DesUIFixture f = Ready(isGame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        f.inventory->BackpackItems = Empty(5);
        // Both marks are set on the source, so the checks below can tell which one the new half
        // inherits. Index 3 leaves empty cells on both sides, and the split must take index 0.
        f.inventory->BackpackItems[3] = Cell(ammo, c.quantity, 0, true, true);
        Counter backpackChanged(f.inventory->OnRefreshBackpackEvent);
        Show(f, 0, 3, isGame);
        f.panel->分割();
        EXPECT_EQ(Quantities(f.inventory->BackpackItems), (std::vector<int>{c.split, 0, 0, c.kept, 0}));
        const Inventory_Item& half = *f.inventory->BackpackItems[0];
        EXPECT_EQ(half.ItemData, ammo);
        EXPECT_TRUE(half.IsBuyShop);  // a bought item stays uncraftable in both halves
        EXPECT_FALSE(half.IsGame);
        EXPECT_TRUE(f.inventory->BackpackItems[3]->IsGame);
        EXPECT_EQ(backpackChanged(), 1);
        EXPECT_TRUE(Toasted("9mm 已分割!"));
        EXPECT_TRUE(Played("buttonSound"));
        EXPECT_EQ(f.panel->state(), DesUI::State::Closing);
        RunFor(0.5f);
    }
    // A split reaches the file with the camp's next save (closing its screen), never inside a raid.
    EXPECT_EQ(Saves(), 0);
}

INSTANTIATE_TEST_SUITE_P(CampAndRaid, DesUISplitTest, ::testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "Raid" : "Camp"); });

// Half of one rounds down to zero, so a split would only make an empty stack; it is refused with a
// toast and the cell keeps its unit.
TEST_F(DesUIActionsTest, ASingleUnitOfAStackableItemIsNotSplit) {
    content::DesUIFixture f = Ready();
    f.inventory->BackpackItems[0] = Cell(ammo, 1);
    Show(f, 0, 0, false);
    f.panel->分割();
    EXPECT_TRUE(Toasted("9mm 无法分割!"));
    EXPECT_EQ(Quantities(f.inventory->BackpackItems), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(DesUIActionsTest, SplittingInAFullContainerNamesTheContainerAndChangesNothing) {
    struct Case {
        int place;
        const char* message;
    } cases[] = {{0, "背包空间不足！"}, {1, "保险箱空间不足！"}, {2, "仓库空间不足！"}};
    content::DesUIFixture f = Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        InventoryList& list = *f.inventory->Container(c.place);
        // Nine rounds are far below the stack limit of 60, so there is room to merge but no empty
        // cell. A split needs an empty one and must not top up a neighbour.
        for (InventoryCell& cell : list) cell = Cell(ammo, 9);
        Show(f, c.place, 0, false);
        f.panel->分割();
        EXPECT_TRUE(Toasted(c.message));
        EXPECT_EQ(list[0]->Quantity, 9);
        RunFor(0.3f);
        EXPECT_EQ(f.panel->state(), DesUI::State::Open);
    }
}

TEST_F(DesUIActionsTest, ALootContainerStackOffersTheSplitButIsNotSplit) {
    content::DesUIFixture f = Ready(true);
    // Opened directly, since Show takes its cells from the inventory and this one lies in none of
    // its lists. The split button is offered for such a stack, yet the action must leave it whole,
    // without even a toast.
    f.panel->Open(Cell(ammo, 8), DesUI::TrophyCode, 0, true, true);
    RunFor(0.2f);
    f.panel->分割();
    EXPECT_EQ(f.panel->_Item->Quantity, 8);
    EXPECT_EQ(Quantities(f.inventory->BackpackItems), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(f.panel->state(), DesUI::State::Open);
}

TEST_F(DesUIActionsTest, DiscardingInARaidEmptiesTheCellWithoutRefundOrSave) {
    content::DesUIFixture f = Ready(true);
    f.inventory->BackpackItems[1] = Cell(gun, 1, 90);
    f.inventory->SafeBoxItems[0] = Cell(ammo, 30);
    Counter safeBoxChanged(f.inventory->OnRefreshSafeBoxEvent);
    Show(f, 0, 1, true);
    // The backpack case goes through the button and the safe box case below calls the method, so
    // both ways in are covered.
    Tap(At(f.panel->丢弃Button.get()));
    EXPECT_TRUE(f.inventory->BackpackItems[1]->IsEmpty());
    EXPECT_TRUE(Played("错误"));
    RunFor(0.5f);
    Show(f, 1, 0, true);
    f.panel->销毁();
    EXPECT_TRUE(f.inventory->SafeBoxItems[0]->IsEmpty());
    EXPECT_EQ(safeBoxChanged(), 1);
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(DesUIActionsTest, AnActionWhoseButtonIsNotOfferedDoesNothing) {
    content::DesUIFixture raid = Ready(true);
    // The gun is worn and has a value, so nothing but the raid stands in the way of selling or
    // repairing it.
    raid.inventory->BackpackItems[0] = Cell(gun, 1, 37);
    Show(raid, 0, 0, true);
    raid.panel->出售();
    raid.panel->修复();
    EXPECT_EQ(raid.inventory->Cost, InventoryManager::FirstRunCost);
    EXPECT_EQ(raid.inventory->BackpackItems[0]->Health, 37);
    EXPECT_EQ(Saves(), 0);  // a raid writes nothing: quitting it keeps the inventory of its launch
    // Equipped items offer no discard in a raid, so a direct call must leave the helmet on and the
    // panel open.
    raid.inventory->ArmorItems[0] = Cell(helmet, 1, 10);
    Show(raid, DesUI::EquipmentCode, 0, true);
    raid.panel->销毁();
    EXPECT_FALSE(raid.inventory->ArmorItems[0]->IsEmpty());
    EXPECT_EQ(raid.panel->state(), DesUI::State::Open);
}

TEST_F(DesUIActionsTest, AnActionOnACellThatIsNoLongerWhereThePanelFoundItChangesNothing) {
    content::DesUIFixture f = Ready();
    f.inventory->BackpackItems[0] = Cell(gun, 1, 100);
    Show(f, 0, 0, false);
    f.panel->出售();
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost + 1000);
    // A second press (a binding, a stray event) finds a fresh empty cell there, not the gun.
    f.panel->出售();
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost + 1000);

    f.inventory->BackpackItems[1] = Cell(ammo, 10);
    Show(f, 0, 1, false);
    // The screen below sorts the backpack while the panel is open.
    std::swap(f.inventory->BackpackItems[1], f.inventory->BackpackItems[4]);
    // The swap moved the rounds to index 4 and an empty cell to index 1. The helmet put there is a
    // sellable item at the remembered index, so an action that trusted the index alone would sell
    // it.
    f.inventory->BackpackItems[1] = Cell(helmet, 1, 80);
    f.panel->出售();
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost + 1000);
    EXPECT_EQ(f.inventory->BackpackItems[1]->ItemData, helmet);
    EXPECT_EQ(f.inventory->BackpackItems[4]->Quantity, 10);
    // The stale cell is reported in the log with the index the panel remembered.
    EXPECT_TRUE(engine::Log::Contains("no longer in cell 1", engine::LogLevel::Warning));
    // The one save belongs to the gun's sale; neither refused call wrote anything.
    EXPECT_EQ(Saves(), 1);
}

}  // namespace
