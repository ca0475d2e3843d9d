// Workshop crafting: the inputs it takes, the odds and the roll, the craft that takes, adds and saves in
// one step, and the screen (picking, refusals, the luck bonus, the box animation, which only shows the
// result and may be cut short by leaving the camp without losing anything).
#include "CampFixture.hpp"
#include "CampSceneFixture.hpp"
#include "camp/workshop/WorkshopBox.hpp"
#include "camp/workshop/WorkshopCraft.hpp"
#include "camp/workshop/WorkshopUI.hpp"

namespace {

using Q = ItemQuality;

// ------------------------------------------------------------------ the rules

struct CraftRulesTest : CampFixture {};

// The weights stand in the order General, Refine, Rare, Legendary, and the rolls run from 0 to 99.
// Without luck the bands are laid from General upwards: {65, 15, 10, 10} gives 0..64, 65..79,
// 80..89 and 90..99. With luck they are laid from Legendary down: {15, 15, 10, 60} gives Legendary
// 0..59, Rare 60..69, Refine 70..84 and General 85..99. That is why Roll() needs the luck flag
// again, although the weights already include the bonus.
TEST_F(CraftRulesTest, TheOddsRiseWithTheInputsAndTheRollFallsIntoItsBand) {
    struct Case {
        bool luck;
        std::vector<Q> inputs;
        // Luck moves 20 from General to Legendary for two General inputs: {55, 15, 10, 10} becomes
        // {35, 15, 10, 30}. The sum need not be 100: two inputs give 90, five lucky Legendary ones
        // give 120.
        WorkshopCraft::Weights weights;
        std::vector<std::pair<int, Q>> rolls;
    };
    const Case cases[] = {
        {false,
         {Q::General, Q::General, Q::General},
         {65, 15, 10, 10},
         {{0, Q::General},
          {64, Q::General},
          {65, Q::Refine},
          {79, Q::Refine},
          {80, Q::Rare},
          {90, Q::Legendary},
          {99, Q::Legendary}}},
        {true,
         {Q::Legendary, Q::Legendary, Q::Legendary},
         {15, 15, 10, 60},
         {{59, Q::Legendary}, {60, Q::Rare}, {70, Q::Refine}, {84, Q::Refine}, {85, Q::General}}},
        // Two slots leave 90..99 to the last band.
        {false, {Q::General, Q::General}, {55, 15, 10, 10}, {{79, Q::Rare}, {80, Q::Legendary}, {99, Q::Legendary}}},
        {true, {Q::General, Q::General}, {35, 15, 10, 30}, {{54, Q::Refine}, {55, Q::General}, {99, Q::General}}},
        // Bands beyond 100 are cut off the last one.
        {true,
         {Q::Legendary, Q::Legendary, Q::Legendary, Q::Legendary, Q::Legendary},
         {15, 15, 10, 80},
         {{79, Q::Legendary}, {89, Q::Rare}, {99, Q::Refine}}},
    };
    for (const Case& c : cases) {
        const WorkshopCraft::Weights weights = WorkshopCraft::WeightsFor(c.luck, c.inputs);
        EXPECT_EQ(weights, c.weights);
        // The roll is passed in rather than drawn, so the edges of a band can be hit exactly, such
        // as 64 and 65.
        for (auto [r, quality] : c.rolls)
            EXPECT_EQ(WorkshopCraft::Roll(weights, c.luck, r), quality) << "r = " << r << (c.luck ? " with luck" : "");
    }
}

// Refusal() answers with the message for the player, or with an empty text when it has nothing
// against the cell.
TEST_F(CraftRulesTest, OnlyCraftableUnboughtCellsInGoodRepairAreInputs) {
    rounds->IsWorkshop = false;
    EXPECT_EQ(WorkshopCraft::Refusal(*Cell(rounds, 10)), "该物品无法合成！");
    EXPECT_EQ(WorkshopCraft::Refusal(*Cell(scrap, 3, 0, false, true)), "购买物品无法参与合成！");
    // Good repair means full health for a pistol: 99 is refused and 100 accepted.
    EXPECT_EQ(WorkshopCraft::Refusal(*Cell(pistol, 1, 99)), "该物品需要维修！");
    EXPECT_EQ(WorkshopCraft::Refusal(*Cell(pistol, 1, 100)), "");
    EXPECT_EQ(WorkshopCraft::Refusal(*Cell(scrap, 10, 0, true)), "") << "found in a raid is fine";
    // An empty cell is not refused either, so a caller that needs an item has to check for
    // emptiness itself.
    EXPECT_EQ(WorkshopCraft::Refusal(*NewCell()), "");

    // Two items of the same quality, only one of them craftable: the candidates must match the
    // quality and also have IsWorkshop set.
    camo->Quality = Q::Refine;
    camo->IsWorkshop = true;
    large->Quality = Q::Refine;
    large->IsWorkshop = false;
    std::vector<std::string> refine;
    for (const InventoryItem* item : WorkshopCraft::Candidates(*library, Q::Refine)) refine.push_back(item->title());
    EXPECT_EQ(refine, std::vector<std::string>{"迷彩服"});
}

TEST_F(CraftRulesTest, ACraftTakesWholeStacksAddsTheResultWhereThereIsRoomAndSavesOnce) {
    InventoryManager* inventory = Camp();
    inventory->BackpackItems = {Cell(scrap, 10), Cell(pistol, 1, 100), NewCell()};
    inventory->SafeBoxItems = {Cell(key, 1)};
    inventory->CwarehouseItems = {Cell(rounds, 20), NewCell()};
    // An input names its container (0 backpack, 1 safe box, 2 warehouse), the index in that list
    // and the cell expected there.
    const std::vector<WorkshopCraft::Input> inputs = {
        {0, 0, inventory->BackpackItems[0]}, {1, 0, inventory->SafeBoxItems[0]}, {2, 0, inventory->CwarehouseItems[0]}};
    for (const auto& input : inputs) EXPECT_TRUE(WorkshopCraft::StillValid(*inventory, input));
    int backpackEvents = 0;
    inventory->OnRefreshBackpackEvent.Add([&] { ++backpackEvents; });

    const WorkshopCraft::Result result = WorkshopCraft::Craft(*inventory, inputs, rifle);
    EXPECT_EQ(result.item, rifle);
    EXPECT_EQ(result.container, InventoryManager::BackpackCode);
    // The rifle lands in cell 0, which the scrap has just left, and not in the free cell 2. The
    // inputs are therefore emptied before room is looked for.
    EXPECT_EQ(Titles(inventory->BackpackItems), (std::vector<std::string>{"步枪", "手枪", ""}));
    // The result is made at full health and not marked as bought, so neither of those would keep
    // it from being an input later.
    EXPECT_EQ(inventory->BackpackItems[0]->Health, 100);
    EXPECT_FALSE(inventory->BackpackItems[0]->IsBuyShop);
    EXPECT_EQ(Titles(inventory->SafeBoxItems), std::vector<std::string>{""});
    EXPECT_EQ(Titles(inventory->CwarehouseItems), (std::vector<std::string>{"", ""})) << "20 rounds are one input";
    EXPECT_GE(backpackEvents, 1);
    // Three containers changed, yet there is one save: a save for each container could leave a
    // half-done craft on file.
    EXPECT_EQ(Saves(), 1);
    ExpectSavedAsShown(*inventory);
    EXPECT_EQ(WorkshopCraft::ResultMessage(result), "获得：步枪，已放置背包！");
    // Cell 0 of the backpack is filled again, but by the rifle. A pick left over from before the
    // craft must not pass for the new item.
    for (const auto& input : inputs) EXPECT_FALSE(WorkshopCraft::StillValid(*inventory, input)) << "taken";
}

// Room is looked for in the backpack, then the safe box, then the warehouse. The three crafts
// below each block one more place or free one to show that order.
TEST_F(CraftRulesTest, TheResultGoesToTheFirstContainerWithRoomAndNowhereMeansNothingIsTaken) {
    InventoryManager* inventory = Camp();
    inventory->BackpackItems = {Cell(scrap, 1)};
    inventory->SafeBoxItems = {Cell(key, 1)};
    inventory->CwarehouseItems = {Cell(rounds, 20), NewCell()};
    const WorkshopCraft::Input warehouseInput{2, 0, inventory->CwarehouseItems[0]};
    WorkshopCraft::Result result = WorkshopCraft::Craft(*inventory, {warehouseInput}, rifle);
    EXPECT_EQ(result.container, InventoryManager::CwarehouseCode);
    EXPECT_EQ(WorkshopCraft::ResultMessage(result), "获得：步枪，已放置仓库！");

    inventory->BackpackItems = {Cell(scrap, 1)};
    inventory->SafeBoxItems = {Cell(key, 1)};
    const WorkshopCraft::Input safeInput{1, 0, inventory->SafeBoxItems[0]};
    // The warehouse still has a free cell from the first craft, but the safe box wins because its
    // own input has just made room there.
    result = WorkshopCraft::Craft(*inventory, {safeInput}, rifle);
    EXPECT_EQ(WorkshopCraft::ResultMessage(result), "获得：步枪，已放置安全箱！");

    inventory->CwarehouseItems = {Cell(scrap, 1)};
    inventory->SafeBoxItems = {Cell(key, 1)};
    // The crafts above have saved too, so the log is cleared for Saves() to count the last one
    // alone.
    engine::Log::Clear();
    // A valid input would free its own cell, so an empty list is used to reach the case with no
    // room at all. The container is then -1 and neither the lists nor the save are touched.
    result = WorkshopCraft::Craft(*inventory, {}, rifle);
    EXPECT_EQ(result.container, -1);
    EXPECT_EQ(Titles(inventory->BackpackItems), std::vector<std::string>{"零件"});
    EXPECT_EQ(Saves(), 0);
}

TEST_F(CraftRulesTest, AnInputThatMovedOrChangedIsNoLongerValid) {
    InventoryManager* inventory = Camp();
    inventory->BackpackItems = {Cell(pistol, 1, 100), NewCell()};
    const WorkshopCraft::Input input{0, 0, inventory->BackpackItems[0]};
    std::swap(inventory->BackpackItems[0], inventory->BackpackItems[1]);
    EXPECT_FALSE(WorkshopCraft::StillValid(*inventory, input));
    // The cell is put back first, so that the lower health is the only difference in the next
    // check.
    std::swap(inventory->BackpackItems[0], inventory->BackpackItems[1]);
    inventory->BackpackItems[0]->Health = 50;  // worn since it was picked
    EXPECT_FALSE(WorkshopCraft::StillValid(*inventory, input));
    // An index past the end (7 in a list of two) and a container code that does not exist (5) are
    // answered with false too, so callers need no range check first.
    EXPECT_FALSE(WorkshopCraft::StillValid(*inventory, {0, 7, inventory->BackpackItems[0]}));
    EXPECT_FALSE(WorkshopCraft::StillValid(*inventory, {5, 0, inventory->BackpackItems[0]}));
}

// ------------------------------------------------------------------ the screen in the camp

struct WorkshopScreenTest : CampSceneTest {
    // Sets up the warehouse before the screen opens, so that opening it shows these cells. Cells 0
    // to 2 can be crafted; 3, 4 and 5 are each refused for a different reason. The 0.3 seconds let
    // the panel reach its Open state, and the log is cleared last so that start-up messages don't
    // count in the tests.
    void OpenWorkshop() {
        StartCamp();
        workshop = WorkshopUI::Instance();
        ASSERT_NE(workshop, nullptr);
        inventory->CwarehouseItems[0] = Cell("螺丝钉", 20);
        inventory->CwarehouseItems[1] = Cell("铜线", 3);
        inventory->CwarehouseItems[2] = Cell("显卡");
        inventory->CwarehouseItems[3] = Cell("突击步枪", 1, 60);  // worn
        inventory->CwarehouseItems[4] = Cell("9mm手枪弹", 60);    // not craftable
        inventory->CwarehouseItems[5] = Cell("绷带", 2);
        inventory->CwarehouseItems[5]->IsBuyShop = true;
        CampMenu::Instance()->Button(CampMenu::WorkshopButton)->Press();
        RunFor(0.3f);
        ASSERT_EQ(workshop->panel().state(), CampPanel::State::Open);
        engine::Log::Clear();
    }
    WorkshopUI_Item* Warehouse(int index) { return workshop->CwarehouseItems[size_t(index)].get(); }
    // Each click fills the first empty slot, so with all slots empty warehouse cell i ends up in
    // slot i.
    void PickThree() {
        for (int i = 0; i < 3; ++i) Warehouse(i)->OnClick();
    }
    // The sprite is tested before its name is read, so a cell without one gives false instead of a
    // null access.
    static bool Overlaid(WorkshopUI_Item* cell, const char* sprite) {
        return cell->NoSelectIconImage->gameObject()->activeSelf() && cell->NoSelectIconImage->sprite &&
               cell->NoSelectIconImage->sprite->name() == sprite;
    }
    // The titles a list has on file.
    static std::vector<std::string> FileTitles(const char* key) {
        std::ifstream in(engine::KeyValueSave::FilePath());
        // With exceptions off, a missing or broken file parses to a discarded value, which is no
        // object, and the list comes back empty.
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> out;
        if (file.is_object() && file.contains(key))
            for (const auto& record : file[key]) out.push_back(record.value("ItemName", std::string()));
        return out;
    }

    WorkshopUI* workshop = nullptr;
};

TEST_F(WorkshopScreenTest, TheCellsMarkWhatCannotBeCraftedAndPickingFillsAndEmptiesTheSlots) {
    OpenWorkshop();
    EXPECT_EQ(workshop->CwarehouseIndexText->text(), "12格");
    EXPECT_EQ(workshop->广告运气Text->text(), "运气加成<sprite=1>");
    EXPECT_TRUE(Overlaid(Warehouse(3), "overlayTool"));
    EXPECT_TRUE(Warehouse(3)->HealthSlider->gameObject()->activeSelf());
    EXPECT_TRUE(Overlaid(Warehouse(4), "overlayNo"));
    EXPECT_TRUE(Overlaid(Warehouse(5), "overlayBought"));
    EXPECT_FALSE(Warehouse(0)->NoSelectIconImage->gameObject()->activeSelf());

    const std::pair<int, const char*> refused[] = {
        {3, "该物品需要维修！"}, {4, "该物品无法合成！"}, {5, "购买物品无法参与合成！"}};
    for (auto [index, toast] : refused) {
        Warehouse(index)->OnClick();
        EXPECT_TRUE(Toasted(toast));
        EXPECT_TRUE(Played("错误"));
    }
    EXPECT_NE(workshop->FirstEmptySlot(), nullptr);
    // The three refused clicks have left no trace: the first slot is still the next to be filled.
    EXPECT_EQ(workshop->FirstEmptySlot(), workshop->SelectItems[0].get());

    PickThree();
    EXPECT_TRUE(Played("选中"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(workshop->SelectItems[size_t(i)]->ItemIndex, i);
        EXPECT_EQ(workshop->SelectItems[size_t(i)]->InventoryIndex, InventoryManager::CwarehouseCode);
        EXPECT_TRUE(Warehouse(i)->Select->activeSelf());
    }
    // This cell changes while the screen is open, so the container event is raised for the screen
    // to pick it up before the click.
    inventory->CwarehouseItems[6] = Cell("胶带", 2);
    inventory->RaiseContainerEvent(InventoryManager::CwarehouseCode);
    Warehouse(6)->OnClick();
    EXPECT_TRUE(Toasted("合成位置已满！"));
    // The same cell again empties its slot; so does the slot itself.
    Warehouse(1)->OnClick();
    // The slots don't close up: slot 1 stays a gap and the pick in slot 2 keeps its place.
    EXPECT_TRUE(workshop->SelectItems[1]->IsEmpty());
    EXPECT_FALSE(Warehouse(1)->Select->activeSelf());
    workshop->SelectItems[0]->OnClick();
    EXPECT_TRUE(workshop->SelectItems[0]->IsEmpty());
    EXPECT_FALSE(Warehouse(0)->Select->activeSelf());

    // Only the pick in slot 2 is left, which is too few to craft.
    workshop->合成();
    EXPECT_TRUE(Toasted("没有足够的合成物品！"));
    EXPECT_EQ(Titles(inventory->CwarehouseItems)[0], "螺丝钉") << "nothing taken";
}

TEST_F(WorkshopScreenTest, ACraftIsSavedAtOnceSoLeavingTheCampMidAnimationLosesNothing) {
    OpenWorkshop();
    PickThree();
    const std::vector<std::string> backpackBefore = Titles(inventory->BackpackItems);
    workshop->合成();
    ASSERT_TRUE(workshop->crafting());
    EXPECT_FALSE(workshop->SelfCanvasGroup->interactable);
    // Already taken, made and written.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(inventory->CwarehouseItems[size_t(i)]->IsEmpty());
    const std::vector<std::string> backpack = Titles(inventory->BackpackItems);
    // The result is rolled, so its title can't be named here. It is enough that the backpack
    // changed and that the file agrees with it.
    EXPECT_NE(backpack, backpackBefore);
    EXPECT_EQ(FileTitles("BackpackItems"), backpack);
    EXPECT_EQ(FileTitles("CwarehouseItems"), Titles(inventory->CwarehouseItems));

    RunFor(1.0f);
    ASSERT_NE(WorkshopBox::Instance(), nullptr);
    EXPECT_TRUE(WorkshopBox::Instance()->playing());
    // The reference turns false once the old manager is destroyed. That proves the cells read
    // below belong to a new manager, which can only know them from the save.
    const engine::Ref<InventoryManager> before(inventory);
    engine::SceneManager::LoadScene(1);  // the camp again, as a raid's end would bring it back
    engine::Loop::Frame();
    engine::Loop::Frame();
    ASSERT_FALSE(before);
    InventoryManager* again = InventoryManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Titles(again->BackpackItems), backpack);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(again->CwarehouseItems[size_t(i)]->IsEmpty());
    // Runs past the time the animation would have taken, so that anything it left behind would
    // show up as an error.
    RunFor(4.0f);
    EXPECT_FALSE(engine::Log::Contains("", engine::LogLevel::Error));
}

TEST_F(WorkshopScreenTest, TheAnimationEndsWithTheResultShownAndTheScreenUsableAgain) {
    OpenWorkshop();
    PickThree();
    workshop->合成();
    // The two waits add up to 3.7 seconds: the first stops inside the animation, the second goes
    // past its end.
    RunFor(1.7f);  // the box has opened: the result fades in
    EXPECT_GT(workshop->OutIcon->color.a, 0.0f);
    EXPECT_FALSE(workshop->SelectItems[0]->gameObject()->activeSelf());
    RunFor(2.0f);
    EXPECT_FALSE(workshop->crafting());
    EXPECT_TRUE(workshop->SelfCanvasGroup->interactable);
    EXPECT_FLOAT_EQ(workshop->OutIcon->color.a, 0.0f);
    for (const auto& slot : workshop->SelectItems) {
        EXPECT_TRUE(slot->gameObject()->activeSelf());
        EXPECT_TRUE(slot->IsEmpty());
    }
    bool told = false;
    // Only the beginning is compared, as the item's name depends on the roll.
    for (const std::string& toast : Toasts()) told |= toast.rfind("获得：", 0) == 0;
    EXPECT_TRUE(told);
}

TEST_F(WorkshopScreenTest, WithoutABoxTheResultIsToldAtOnce) {
    OpenWorkshop();
    // With no box there is no animation to wait for, so the craft must finish within the call. No
    // frame is run before the checks.
    engine::DestroyImmediate(WorkshopBox::Instance()->gameObject());
    PickThree();
    workshop->合成();
    EXPECT_FALSE(workshop->crafting());
    EXPECT_TRUE(workshop->SelfCanvasGroup->interactable);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].rfind("获得：", 0), 0u);
}

TEST_F(WorkshopScreenTest, AnInputChangedAfterItWasPickedStopsTheCraftAndIsLetGo) {
    OpenWorkshop();
    PickThree();
    // No event is raised, so the screen hasn't been told. The craft has to check its picks against
    // the inventory by itself, lets go of the stale one and keeps the other two.
    inventory->CwarehouseItems[1] = NewCell();  // sold, moved or used since
    workshop->合成();
    EXPECT_TRUE(Toasted("没有足够的合成物品！"));
    EXPECT_TRUE(workshop->SelectItems[1]->IsEmpty());
    EXPECT_FALSE(workshop->SelectItems[0]->IsEmpty());
    EXPECT_EQ(Titles(inventory->CwarehouseItems)[0], "螺丝钉");
    EXPECT_EQ(Titles(inventory->CwarehouseItems)[2], "显卡");
}

TEST_F(WorkshopScreenTest, TheLuckBonusLastsUntilTheScreenOpensAgain) {
    OpenWorkshop();
    workshop->广告运气();
    EXPECT_TRUE(workshop->Luck);
    EXPECT_EQ(workshop->广告运气Text->text(), "运气已加成<sprite=1>");
    EXPECT_FALSE(workshop->广告运气Button->interactable());
    workshop->Exit();
    RunFor(0.4f);
    // Open() clears the luck itself: the checks follow without a frame in between.
    workshop->Open();
    EXPECT_FALSE(workshop->Luck);
    EXPECT_EQ(workshop->广告运气Text->text(), "运气加成<sprite=1>");
    EXPECT_TRUE(workshop->广告运气Button->interactable());
}

}  // namespace
