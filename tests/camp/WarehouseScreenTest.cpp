// The warehouse screen in the camp scene: opening and closing, the lists and their cells, the paid
// expansion, the one-click sale, the item panel, drags through the pointer, and the preview model.
#include <climits>

#include "CampSceneFixture.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "camp/shop/ShopUI.hpp"
#include "camp/supply/NewcomerRewardUI.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "camp/workshop/WorkshopUI.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/ui/DesUI.hpp"

namespace {

using Slot = Inventory_SlotType;

struct WarehouseScreenTest : CampSceneTest {
    void SetUp() override {
        CampSceneTest::SetUp();
        StartCamp();
    }
    // Finds the drawn cell for a place. Backpack, safe box and warehouse cells are reached by
    // position in their list; equipment slots have no such list and are searched by slot kind and
    // index in three groups. Returns null when nothing matches.
    CwarehouseInventory_Item* CellAt(Slot slot, int index) {
        auto* cells = screen->CellsOf(slot);
        // The cast to size_t turns a negative index into a huge one, so the single comparison
        // rejects both ends.
        if (cells) return size_t(index) < cells->size() ? (*cells)[size_t(index)].get() : nullptr;
        for (auto* group : {&screen->CostumeItems, &screen->WeaponItems, &screen->ArmorItems})
            for (const auto& c : *group)
                if (c->Slot == slot && c->TypeIndex == index) return c.get();
        return nullptr;
    }
    // Looks at the whole hierarchy, so a part under a hidden parent counts as hidden even if it is
    // switched on itself.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

// ------------------------------------------------------------------ opening and closing

TEST_F(WarehouseScreenTest, TheWarehouseButtonOpensTheScreenWhichFadesInAndSavesWhenItCloses) {
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    CampMenu::Instance()->Button(CampMenu::WarehouseButton)->Press();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // The object is active at once but takes no input until the fade has finished; the first frame
    // also stays hidden until then.
    EXPECT_FALSE(screen->SelfCanvasGroup->interactable);
    EXPECT_FALSE(screen->Frames[0]->activeSelf());
    RunFor(0.3f);
    EXPECT_TRUE(screen->SelfCanvasGroup->interactable);
    EXPECT_FLOAT_EQ(screen->SelfCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(screen->Frames[0]->activeSelf());
    EXPECT_EQ(screen->BackpackIndexText->text(), "9格");  // the first run's small backpack: 4 + 5
    EXPECT_EQ(screen->SafeBoxIndexText->text(), "1格");
    EXPECT_EQ(screen->CwarehouseIndexText->text(), "12格");
    EXPECT_EQ(screen->_CostPanel->Cost, 1000000);

    // Starts the save count afresh, so the one expected below can only come from closing.
    engine::Log::Clear();
    // Exit only begins the fade. After 0.2 seconds the screen is still active and nothing is
    // saved; by 0.4 seconds it is gone and the save is written. Changes made in between are not in
    // the file when Exit returns.
    screen->Exit();
    RunFor(0.2f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());  // still fading
    EXPECT_EQ(Saves(), 0);
    RunFor(0.2f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(Saves(), 1);  // also when nothing changed
}

TEST_F(WarehouseScreenTest, EachCampButtonOpensItsScreen) {
    CampMenu* menu = CampMenu::Instance();
    engine::FindObjectOfType<NewcomerRewardUI>()->gameObject()->SetActive(false);  // not over the buttons
    RunFor(0.5f);  // the leaderboard board's first answers (the gift-code button opens the online panel)
    const std::pair<const char*, engine::Component*> screens[] = {{CampMenu::MapButton, SelectMapUI::Instance()},
                                                                  {CampMenu::ShopButton, ShopUI::Instance()},
                                                                  {CampMenu::WorkshopButton, WorkshopUI::Instance()},
                                                                  {CampMenu::SupplyButton, SupplyAdUI::Instance()}};
    for (auto [name, component] : screens) {
        SCOPED_TRACE(name);
        // The screens are inactive at this point, yet Instance must already find them.
        ASSERT_NE(component, nullptr);
        engine::GameObject* opened = component->gameObject();
        EXPECT_FALSE(opened->activeSelf());
        // A tap at the button's position goes through the pointer, unlike Press, so anything lying
        // over the button would make this fail.
        Tap(At(menu->Button(name)));
        RunFor(0.5f);
        EXPECT_TRUE(opened->activeSelf());
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        // Switched off directly, so the opened screen does not cover the button of the next round.
        opened->SetActive(false);
    }
    EXPECT_NE(menu->Place(CampMenu::RecordBlackboardPlace), nullptr);
    EXPECT_NE(menu->Place(CampMenu::NewcomerRewardPlace), nullptr);
    EXPECT_EQ(menu->Button("NoSuchButton"), nullptr);
    EXPECT_EQ(menu->_CostPanel->Cost, 1000000);
}

// ------------------------------------------------------------------ lists and cells

TEST_F(WarehouseScreenTest, CellsShowStacksDurabilityAndEmptySlots) {
    // One cell of each look: a gun with a durability bar and no number, a stack with a number and
    // no bar, and an empty equipment slot.
    inventory->CwarehouseItems[0] = Cell("突击步枪", 1, 40);
    inventory->CwarehouseItems[1] = Cell("9mm手枪弹", 45);
    inventory->WeaponItems[1] = NewCell();
    OpenWarehouse();
    CwarehouseInventory_Item* gun = CellAt(Slot::Cwarehouse, 0);
    EXPECT_TRUE(Shown(gun->HealthSlider.get()));
    EXPECT_FALSE(Shown(gun->QuantityText.get()));
    const auto* rifle = static_cast<const InventoryItem_Weapon*>(ItemTitled("突击步枪"));
    // The bar shows the remaining share, health divided by the weapon's maximum, not the bare 40.
    EXPECT_FLOAT_EQ(gun->HealthSlider->value(), 40.0f / float(rifle->MaxHealth));
    CwarehouseInventory_Item* rounds = CellAt(Slot::Cwarehouse, 1);
    EXPECT_TRUE(Shown(rounds->QuantityText.get()));
    EXPECT_EQ(rounds->QuantityText->text(), "45");
    EXPECT_FALSE(Shown(rounds->HealthSlider.get()));
    CwarehouseInventory_Item* slot = CellAt(Slot::Equipment_Weapon, 1);
    EXPECT_FALSE(Shown(slot->QualityColorImage.get()));
    ASSERT_TRUE(Shown(slot->IconImage.get()));  // the slot's faint placeholder
    EXPECT_FLOAT_EQ(slot->IconImage->color.a, 0.5f);
    EXPECT_TRUE(slot->_InventoryCheckDragHandler->IsEquipment);
    // The handler must know the scroll view of its own list; a warehouse cell gets the
    // warehouse's.
    EXPECT_EQ(rounds->_InventoryCheckDragHandler->_ScrollRect.get(), screen->CwarehouseScrollRect.get());
}

TEST_F(WarehouseScreenTest, ListsGrowByNewCellsAndHideTheSurplus) {
    OpenWarehouse();
    EXPECT_EQ(screen->CwarehouseItems.size(), 12u);
    // Adding through the inventory redraws the open screen without a further call: 12 and 6 make
    // 18 cells, and the label follows.
    inventory->AddCwarehouseItem(6);
    EXPECT_EQ(screen->CwarehouseItems.size(), 18u);
    EXPECT_EQ(screen->CwarehouseIndexText->text(), "18格");
    for (const auto& cell : screen->CwarehouseItems) EXPECT_TRUE(cell->gameObject()->activeSelf());

    // Resizing the list directly tells nobody, so the event has to be raised by hand before the
    // screen follows.
    inventory->BackpackItems.resize(5);
    inventory->RaiseContainerEvent(InventoryManager::BackpackCode);
    // Shrinking destroys no drawn cells. All nine stay in the list and four are only hidden, so
    // its size is not the number of entries; count the active ones.
    EXPECT_EQ(screen->BackpackItems.size(), 9u);
    int shown = 0;
    for (const auto& cell : screen->BackpackItems) shown += cell->gameObject()->activeSelf();
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(screen->BackpackIndexText->text(), "5格");
}

TEST_F(WarehouseScreenTest, AClickOnAFilledCellOpensTheItemPanelForItsPlace) {
    inventory->SafeBoxItems[0] = Cell("金条");
    OpenWarehouse();
    CwarehouseInventory_Item* empty = CellAt(Slot::Cwarehouse, 3);
    // An empty cell has nothing to describe, so the panel must remain closed.
    empty->OnPointerClick();
    EXPECT_EQ(DesUI::Instance()->state(), DesUI::State::Closed);
    CellAt(Slot::SafeBox, 0)->OnPointerClick();
    EXPECT_EQ(DesUI::Instance()->state(), DesUI::State::Opening);
    // The panel remembers the list as a code and the item as the same cell object, which is what
    // lets it act on the place that was clicked.
    EXPECT_EQ(DesUI::Instance()->_InventoryIndex, InventoryManager::SafeBoxCode);
    EXPECT_EQ(DesUI::Instance()->_Item, inventory->SafeBoxItems[0]);
    CellAt(Slot::Equipment_Weapon, 0)->OnPointerClick();
    // Equipment is passed under one code of the panel's own. The panel is already opening for the
    // safe box here, and the second click replaces that place.
    EXPECT_EQ(DesUI::Instance()->_InventoryIndex, DesUI::EquipmentCode);
}

TEST_F(WarehouseScreenTest, SortingRepacksAndRedraws) {
    // Two stacks of one item, 2 in cell 5 and 3 in cell 9, must come together as 5 in cell 0.
    inventory->CwarehouseItems[5] = Cell("废旧电池", 2);
    inventory->CwarehouseItems[9] = Cell("废旧电池", 3);
    OpenWarehouse();
    engine::Log::Clear();
    screen->CwarehouseSortButton->Press();
    EXPECT_EQ(inventory->CwarehouseItems[0]->Quantity, 5);
    EXPECT_EQ(CellAt(Slot::Cwarehouse, 0)->QuantityText->text(), "5");
    EXPECT_EQ(Saves(), 1);
    // Placed without a redraw: the sort works on the inventory's list, not on what the cells
    // currently show.
    inventory->BackpackItems[3] = Cell("胶带", 1);
    screen->BackpackSortButton->Press();
    EXPECT_EQ(Titles(inventory->BackpackItems)[0], "胶带");
    EXPECT_EQ(Saves(), 1);  // the backpack sort reaches the file when the screen closes
}

// ------------------------------------------------------------------ expansion

TEST_F(WarehouseScreenTest, ExpansionPricesStepByHalfAMillionAndNeverFallBelowTheFirstStep) {
    // The price is 500000 times the number of full sixes less one, and at least one step. 17 cells
    // hold two sixes, so one step; 18 hold three, so two steps; 114 hold nineteen, so eighteen
    // steps or 9000000. The last row needs 64 bits, as its product far exceeds an int.
    struct Case {
        int cells;
        int64_t price;
    } cases[] = {{0, 500000},   {5, 500000},    {6, 500000},    {11, 500000},
                 {12, 500000},  {13, 500000},   {17, 500000},   {18, 1000000},
                 {24, 1500000}, {114, 9000000}, {120, 9500000}, {INT_MAX, 357913940LL * 500000}};
    for (const Case& c : cases) EXPECT_EQ(CwarehouseUI::DilatationPrice(c.cells), c.price) << c.cells;
}

TEST_F(WarehouseScreenTest, ExpandingPaysAddsSixCellsAndStopsAtTheLimit) {
    OpenWarehouse();
    // The warehouse starts with 12 cells, so the offer reads 18 cells for one step of 500000.
    screen->OpenDilatation();
    RunFor(0.3f);
    EXPECT_EQ(screen->DilatationQuantityText->text(), "12格");
    EXPECT_EQ(screen->DilatationDesText->text(), "提升至 18格");
    EXPECT_EQ(screen->Dilatation扩容ButtonText->text(), "扩容+6格（500K<sprite=0>）");
    engine::Log::Clear();
    screen->Dilatation扩容Button->Press();
    // The starting million less 500000.
    EXPECT_EQ(inventory->Cost, 500000);
    EXPECT_EQ(inventory->CwarehouseItems.size(), 18u);
    EXPECT_TRUE(Toasted("仓库容量提升!"));
    EXPECT_EQ(Saves(), 2);  // the payment, then the new cells
    RunFor(0.4f);
    // A successful purchase closes the panel after its fade.
    EXPECT_FALSE(screen->DilatationCanvasGroup->gameObject()->activeSelf());

    // Short of coins: the inventory's own refusal, nothing else changes.
    inventory->Cost = 999999;
    // At 18 cells the next step costs 1000000, so the player is exactly one coin short.
    screen->扩容();
    EXPECT_EQ(inventory->Cost, 999999);
    EXPECT_EQ(inventory->CwarehouseItems.size(), 18u);
    EXPECT_TRUE(Toasted("营地币不足!"));

    // At the limit the panel says so and a press charges nothing.
    inventory->Cost = INT_MAX;
    inventory->CwarehouseItems.resize(120);
    // Growing the vector fills it with null pointers. They are replaced by empty cells before the
    // panel is opened, because every list entry is expected to be a cell.
    for (InventoryCell& c : inventory->CwarehouseItems)
        if (!c) c = NewCell();
    screen->OpenDilatation();
    RunFor(0.3f);
    EXPECT_EQ(screen->DilatationDesText->text(), "已达到最大容量！");
    EXPECT_EQ(screen->Dilatation扩容ButtonText->text(), "无法扩容");
    // Called directly, with more than enough coins, so only the limit itself can stop the
    // purchase.
    screen->扩容();
    EXPECT_EQ(inventory->Cost, INT_MAX);
    EXPECT_EQ(inventory->CwarehouseItems.size(), 120u);
}

TEST_F(WarehouseScreenTest, TheLastExpansionIsOfferedAt114Cells) {
    inventory->Cost = 20000000;
    // Brings the 12 starting cells to 114, the last size from which a full step of six still ends
    // at the limit of 120.
    inventory->AddCwarehouseItem(114 - 12);
    OpenWarehouse();
    screen->OpenDilatation();
    // Checked without running any time: the texts are set when the panel opens, not when its fade
    // ends.
    EXPECT_EQ(screen->DilatationDesText->text(), "提升至 120格");
    screen->扩容();
    // Eighteen steps of 500000 are paid, which leaves 11000000.
    EXPECT_EQ(inventory->Cost, 20000000 - 9000000);
    EXPECT_EQ(inventory->CwarehouseItems.size(), 120u);
}

// ------------------------------------------------------------------ one-click sale

TEST_F(WarehouseScreenTest, SellingCommonItemsPaysTheirWholeValueInOneCoinChange) {
    const std::string a = "显卡", b = "铜线", c = "螺丝钉";
    // An item's cost is per piece, so each stack counts with its quantity: 2, 1 and 5 pieces.
    const int price = ItemTitled(a)->Cost * 2 + ItemTitled(b)->Cost * 1 + ItemTitled(c)->Cost * 5;
    inventory->BackpackItems[0] = Cell(a, 2);
    // Ammunition is not a common item and must survive the sale.
    inventory->BackpackItems[2] = Cell("9mm手枪弹", 30);
    inventory->BackpackItems[3] = Cell(b, 1);
    inventory->BackpackItems[5] = Cell(c, 5);
    OpenWarehouse();
    int coinEvents = 0;
    // Counts coin changes to show that the sum is paid in one go and not stack by stack.
    inventory->OnCostEvent.Add([&coinEvents] { ++coinEvents; });
    engine::Log::Clear();
    screen->打开一键出售UI(CwarehouseUI::SaleBackpack);
    EXPECT_TRUE(screen->一键出售UI->activeSelf());
    screen->一键出售UIButton->Press();
    EXPECT_EQ(inventory->Cost, 1000000 + price);
    EXPECT_EQ(coinEvents, 1);
    // Sold cells become empty where they are. The list is neither shortened nor re-packed, so the
    // rounds stay in the third cell.
    EXPECT_EQ(Titles(inventory->BackpackItems),
              (std::vector<std::string>{"", "", "9mm手枪弹", "", "", "", "", "", ""}));
    EXPECT_TRUE(Toasted("出售可卖物品获得：" + std::to_string(price) + "<sprite=0>"));
    EXPECT_TRUE(Played("出售"));
    EXPECT_FALSE(screen->一键出售UI->activeSelf());
    EXPECT_EQ(Saves(), 1);
}

TEST_F(WarehouseScreenTest, ASaleWithoutCommonItemsStillSaysZero) {
    OpenWarehouse();
    screen->打开一键出售UI(CwarehouseUI::SaleCwarehouse);
    // Nothing is sold, yet the sale runs its full course with message and sound, reporting 0.
    screen->一键出售();
    EXPECT_EQ(inventory->Cost, 1000000);
    EXPECT_TRUE(Toasted("出售可卖物品获得：0<sprite=0>"));
    EXPECT_TRUE(Played("出售"));

    // Any other mode does nothing at all.
    screen->打开一键出售UI(3);
    engine::Log::Clear();
    screen->一键出售();
    EXPECT_EQ(Saves(), 0);
    // The panel stays open for an unknown mode, since only a sale that ran closes it.
    EXPECT_TRUE(screen->一键出售UI->activeSelf());
}

TEST_F(WarehouseScreenTest, AtTheCoinLimitOnlyWhatFitsIsSoldAndTheRestStays) {
    const int gold = ItemTitled("金条")->Cost;
    const int scrap = ItemTitled("螺丝钉")->Cost;
    // Leaves room for exactly one gold bar and three screws. The first bar uses its share, the
    // second no longer fits, and the screws behind it do. A stack that does not fit is skipped and
    // the later cells are still tried.
    inventory->Cost = INT_MAX - gold - scrap * 3;
    inventory->CwarehouseItems[0] = Cell("金条", 1);
    inventory->CwarehouseItems[1] = Cell("金条", 1);  // no room for this one
    inventory->CwarehouseItems[2] = Cell("螺丝钉", 3);
    OpenWarehouse();
    screen->打开一键出售UI(CwarehouseUI::SaleCwarehouse);
    screen->一键出售();
    // The coins end exactly on the largest int, without running over it.
    EXPECT_EQ(inventory->Cost, INT_MAX);
    EXPECT_EQ(Titles(inventory->CwarehouseItems)[1], "金条");
    EXPECT_TRUE(inventory->CwarehouseItems[0]->IsEmpty());
    EXPECT_TRUE(inventory->CwarehouseItems[2]->IsEmpty());
    // The message names what was actually paid; the bar left behind is not counted.
    EXPECT_TRUE(Toasted("出售可卖物品获得：" + std::to_string(gold + scrap * 3) + "<sprite=0>"));
    EXPECT_TRUE(Toasted("营地币已达上限，其余物品未出售"));
}

// ------------------------------------------------------------------ moves through the pointer

TEST_F(WarehouseScreenTest, DraggingAGunFromTheWarehouseOntoTheEmptyGunSlotEquipsIt) {
    inventory->CwarehouseItems[0] = Cell("突击步枪", 1, 90);
    OpenWarehouse();
    CwarehouseInventory_Item* from = CellAt(Slot::Cwarehouse, 0);
    CwarehouseInventory_Item* to = CellAt(Slot::Equipment_Weapon, 1);
    CwarehouseInventory_Item* medicine = CellAt(Slot::Equipment_Medicine, 2);
    engine::Log::Clear();

    // Mid-drag: the icon follows, the slots the gun fits are marked, the others not.
    const engine::Vector2 start = At(from), end = At(to);
    // The touch is fed in by hand instead of through Drag, because the test has to look at the
    // screen before the finger lifts.
    engine::Input::InjectTouchDown(0, start);
    engine::Loop::Frame();
    // Eight equal steps with a frame after each, so the screen handles the start of the drag and
    // follows it to the slot. At the last step the pointer is exactly on the target.
    for (int i = 1; i <= 8; ++i) {
        engine::Input::InjectTouchMove(0, start + (end - start) * float(i) / 8.0f);
        engine::Loop::Frame();
    }
    EXPECT_EQ(screen->SelectItem.get(), from);
    // The slot under the pointer is already the target, though nothing has moved yet; the drop
    // happens when the touch ends.
    EXPECT_EQ(screen->TargetItem.get(), to);
    EXPECT_TRUE(screen->TargetImage->gameObject()->activeSelf());
    // The marks come from the kind of the slot: the gun slot lights up, while the medicine slot in
    // the same list does not.
    EXPECT_TRUE(to->Select->activeSelf());
    EXPECT_FALSE(medicine->Select->activeSelf());
    engine::Input::InjectTouchUp(0, end);
    engine::Loop::Frame();

    EXPECT_EQ(Titles(inventory->WeaponItems)[1], "突击步枪");
    EXPECT_TRUE(inventory->CwarehouseItems[0]->IsEmpty());
    // All traces of the drag must be cleared after the drop: the selected cell, the floating icon
    // and the marks.
    EXPECT_FALSE(screen->SelectItem);
    EXPECT_FALSE(screen->TargetImage->gameObject()->activeSelf());
    EXPECT_FALSE(to->Select->activeSelf());
    EXPECT_EQ(Saves(), 1);
}

TEST_F(WarehouseScreenTest, ARefusedDropLeavesBothCellsAsTheyWere) {
    inventory->CwarehouseItems[0] = Cell("突击步枪", 1, 90);
    OpenWarehouse();
    CwarehouseInventory_Item* from = CellAt(Slot::Cwarehouse, 0);
    engine::Log::Clear();
    Drag(At(from), At(CellAt(Slot::Equipment_Medicine, 2)));
    EXPECT_EQ(Titles(inventory->CwarehouseItems)[0], "突击步枪");
    // The source icon must be back at its plain colour after a refusal, or the cell would look as
    // if it were still being dragged.
    EXPECT_EQ(from->IconImage->color, engine::Color::white());
    EXPECT_FALSE(screen->TargetImage->gameObject()->activeSelf());
    EXPECT_EQ(Saves(), 0);
}

TEST_F(WarehouseScreenTest, ACellThatNoLongerShowsItsEntryMovesNothing) {
    inventory->CwarehouseItems[4] = Cell("胶带", 1);
    OpenWarehouse();
    CwarehouseInventory_Item* cell = CellAt(Slot::Cwarehouse, 4);
    // Something else replaced the entry without a redraw.
    inventory->CwarehouseItems[4] = Cell("铜线", 1);
    engine::Log::Clear();
    // The drawn cell still holds the tape while the list holds copper wire. Moving by index alone
    // would send an item the player never saw, so the mismatch is logged, nothing moves, and the
    // cell is redrawn.
    cell->OnPointerDoubleClick();
    EXPECT_EQ(Titles(inventory->CwarehouseItems)[4], "铜线");
    EXPECT_TRUE(Titles(inventory->BackpackItems)[0].empty());
    EXPECT_TRUE(engine::Log::Contains("no longer shows its list entry", engine::LogLevel::Warning));
    EXPECT_EQ(cell->_Inventory_Item, inventory->CwarehouseItems[4]);  // redrawn
    EXPECT_EQ(Saves(), 0);
}

// ------------------------------------------------------------------ the preview model

TEST_F(WarehouseScreenTest, DraggingOverThePreviewTurnsTheModelAndReleasingTurnsItBack) {
    BaseCharacterGraphics* body = PoseCharacter::Instance()->TargetCharacterGraphics.get();
    ASSERT_NE(body, nullptr);
    // The sideways distance turns the model by half as many degrees, so 40 gives 20. The vertical
    // 13 has no effect.
    screen->SetPoseRotation({40.0f, 13.0f});
    EXPECT_NEAR(body->transform()->eulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(body->transform()->eulerAngles().x, 0.0f, 1e-3f);
    screen->ResetPoseRotation();
    // The way back is animated: after 0.25 seconds the model is still turned by more than a
    // degree, and after 0.55 seconds it faces forward again.
    RunFor(0.25f);
    EXPECT_GT(body->transform()->eulerAngles().y, 1.0f);
    RunFor(0.3f);
    EXPECT_NEAR(body->transform()->localEulerAngles().y, 0.0f, 1e-2f);

    // Without a body there is nothing to turn.
    PoseCharacter::Instance()->TargetCharacterGraphics = {};
    // Both calls must cope with a missing body, and the reset must not leave a tween behind that
    // would have nothing to turn.
    screen->SetPoseRotation({40.0f, 0.0f});
    screen->ResetPoseRotation();
    EXPECT_EQ(screen->ResetPoseRotationTween, nullptr);
}

}  // namespace
