// The item panel's views: texts, the button table by place and by raid or camp, captions and the
// repair price, the catalogue view, and the fades in real time.
#include "DesUITestSupport.hpp"

namespace {

// Opens the panel on cells or on a bare definition and compares what it shows: texts, prices,
// visible buttons, opacity and whether it takes input. Show opens an owned view and waits until
// the fade is over, so the content tests read a settled panel. The fade tests call Open and Exit
// themselves and step real time between the calls to look at the states in between. The cells
// passed to Show need not lie in the inventory, because these tests look at the display and not at
// changes to a container.
struct DesUIViewTest : DesUITest {
    // Opens the owned view and lets the opening finish.
    void Show(DesUI* panel, InventoryCell cell, int place, bool isGame) {
        // The last argument is true just for loot, so it agrees with the place in each case. The
        // index is 0 throughout, as no test here acts on the cell behind it.
        panel->Open(std::move(cell), place, 0, isGame, place == DesUI::TrophyCode);
        RunFor(0.2f);
        ASSERT_EQ(panel->state(), DesUI::State::Open);
    }
    // Reads the object's own flag, which does not depend on whether its parents are active.
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::ui::Text>& t) { return t->gameObject()->activeSelf(); }
};

TEST_F(DesUIViewTest, ThePanelStartsClosedAndOpensOnAClickOnAFilledCell) {
    content::DesUIFixture f = Scene();
    // The instance must be reachable while its object is still inactive, because a closed panel is
    // found through it in order to be opened.
    EXPECT_EQ(DesUI::Instance(), f.panel);
    EXPECT_FALSE(f.panel->gameObject()->activeSelf());
    f.inventory->BackpackItems[1] = Cell(ammo, 12);
    Tap(At(f.backpackCells[0]));  // empty: nothing
    // Longer than the quarter second a single click is held back, so a click on the empty cell
    // would have arrived before the check.
    RunFor(0.5f);
    EXPECT_EQ(f.panel->state(), DesUI::State::Closed);
    Tap(At(f.backpackCells[1]));
    RunFor(0.25f + 0.15f);
    EXPECT_EQ(f.panel->state(), DesUI::State::Open);
    // Compares the handles: the panel holds the inventory's own cell, not a copy, and so an action
    // changes the real one.
    EXPECT_EQ(f.panel->_Item, f.inventory->BackpackItems[1]);
    // This index is the place, 0 for the backpack, while _Index is the cell within it.
    EXPECT_EQ(f.panel->_InventoryIndex, 0);
    EXPECT_EQ(f.panel->_Index, 1);
    EXPECT_FALSE(f.panel->_IsGame);
}

struct ButtonCase {
    const char* what;  // the case's name
    int kind;          // 0 gun, 1 helmet, 2 twelve rounds, 3 one round, 4 medicine
    // 0 is the backpack, 1 the safe box and 2 the warehouse; the negative values stand for
    // equipment (-1) and loot (-2).
    int place;
    bool isGame;
    bool sell, repair, split, discard;
};

struct DesUIButtonTest : DesUIViewTest, ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DesUIButtonTest, ButtonsFollowThePlaceTheItemAndWhetherItIsARaid) {
    const ButtonCase& c = GetParam();
    content::DesUIFixture f = Scene(c.isGame);
    // The gun and the helmet are both worn, so a missing repair button comes from the place or the
    // raid and not from a whole item. Twelve rounds against one separates a stack that can be
    // split from one that cannot.
    const InventoryCell cells[] = {Cell(gun, 1, 40), Cell(helmet, 1, 30), Cell(ammo, 12), Cell(ammo, 1),
                                   Cell(medicine, 1)};
    Show(f.panel, cells[c.kind], c.place, c.isGame);
    EXPECT_EQ(Shown(f.panel->出售Button), c.sell);
    EXPECT_EQ(Shown(f.panel->修复Button), c.repair);
    EXPECT_EQ(Shown(f.panel->分割Button), c.split);
    EXPECT_EQ(Shown(f.panel->丢弃Button), c.discard);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DesUIButtonTest,
    ::testing::Values(ButtonCase{"CampBackpackGun", 0, 0, false, true, true, false, false},
                      ButtonCase{"CampSafeBoxHelmet", 1, 1, false, true, true, false, false},
                      ButtonCase{"CampWarehouseStack", 2, 2, false, true, false, true, false},
                      ButtonCase{"CampBackpackSingleRound", 3, 0, false, true, false, false, false},
                      ButtonCase{"CampEquippedHelmet", 1, -1, false, false, true, false, false},
                      ButtonCase{"CampEquippedMedicine", 4, -1, false, false, false, false, false},
                      ButtonCase{"RaidBackpackStack", 2, 0, true, false, false, true, true},
                      ButtonCase{"RaidSafeBoxGun", 0, 1, true, false, false, false, true},
                      ButtonCase{"RaidEquippedGun", 0, -1, true, false, false, false, false},
                      ButtonCase{"RaidLootStack", 2, -2, true, false, false, true, false},
                      ButtonCase{"RaidLootGun", 0, -2, true, false, false, false, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(DesUIViewTest, OwnedViewShowsTheCellWithItsDurabilityAndPrices) {
    content::DesUIFixture f = Scene();
    Show(f.panel, Cell(gun, 1, 37), 0, false);
    DesUI& p = *f.panel;
    EXPECT_EQ(p.NameText->text(), "手枪（9mm）");
    EXPECT_EQ(p.TypeText->text(), "武器");
    EXPECT_EQ(p.QualityText->text(), "普通");
    EXPECT_EQ(p.QualityColor->color, gun->GetQualityColor());
    EXPECT_NE(p.DesText->text().find("可靠性：37/100\n"), std::string::npos);
    // The gun is a single piece and shows no quantity. The rounds opened next must bring the text
    // back, since the same panel is reused without closing.
    EXPECT_FALSE(Shown(p.QuantityText));
    // The sale price follows the durability: 1000 * 37 / 100 = 370.
    EXPECT_EQ(p.出售Text->text(), "出售（" + Coins(370) + "）");
    // Half the value times the missing share, in single precision.
    EXPECT_EQ(p.修复Text->text(), "修复（" + Coins(315) + "）");

    Show(f.panel, Cell(ammo, 12), 0, false);
    EXPECT_EQ(p.TypeText->text(), "弹药");
    EXPECT_TRUE(Shown(p.QuantityText));
    EXPECT_EQ(p.QuantityText->text(), "12");
    // Rounds are priced by the piece, 12 * 5 = 60.
    EXPECT_EQ(p.出售Text->text(), "出售（" + Coins(60) + "）");

    // At 80 of 80 nothing is missing, so the caption says so instead of showing a price of 0.
    Show(f.panel, Cell(helmet, 1, 80), 0, false);
    EXPECT_EQ(p.修复Text->text(), "无需修复");
}

TEST_F(DesUIViewTest, RepairPriceTruncatesTheSinglePrecisionProduct) {
    // In double precision the last case would cost 5.
    struct Case {
        // The fraction is cut, not rounded: 999 at half durability gives 499.5 * 0.5 = 249.75, so
        // 249. In the last row 1 - 0.99f falls just short of 0.01, and 500 times that is about
        // 4.999995, so 4.
        int cost, health, maxHealth, price;
    } cases[] = {{1000, 37, 100, 315}, {1000, 0, 100, 500}, {999, 50, 100, 249}, {7, 1, 3, 2}, {1000, 99, 100, 4}};
    content::DesUIFixture f = Scene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Changes the shared definition before the cell is shown, so that the caption is built
        // from this row's numbers.
        gun->Cost = c.cost;
        gun->MaxHealth = c.maxHealth;
        Show(f.panel, Cell(gun, 1, c.health), 0, false);
        EXPECT_EQ(f.panel->修复Text->text(), "修复（" + Coins(c.price) + "）");
    }
}

TEST_F(DesUIViewTest, CatalogueViewDescribesTheDefinitionWithoutQuantityOrActions) {
    content::DesUIFixture f = Scene();
    Show(f.panel, Cell(ammo, 12), 0, false);  // an owned view first: nothing of it may remain
    f.panel->Open(gun);
    RunFor(0.2f);
    DesUI& p = *f.panel;
    EXPECT_EQ(p.state(), DesUI::State::Open);
    EXPECT_EQ(p.NameText->text(), "手枪（9mm）");
    // A definition has no durability of its own, so the full value of 1000 is shown.
    EXPECT_EQ(p.DesText->text(), gun->GetShopDes() + "\n价值：" + Coins(1000));
    EXPECT_EQ(p.QuantityText->text(), "");
    for (auto* b : {&p.出售Button, &p.修复Button, &p.分割Button, &p.丢弃Button}) EXPECT_FALSE(Shown(*b));
    // Nor can a stray binding act on a definition.
    p.出售();
    EXPECT_EQ(f.inventory->Cost, InventoryManager::FirstRunCost);
}

TEST_F(DesUIViewTest, FadesRunInRealTimeWhileTheGameIsPaused) {
    content::DesUIFixture f = Scene();
    engine::Time::SetTimeScale(0.0f);
    DesUI& p = *f.panel;
    p.Open(Cell(ammo, 12), 0, 0, true, false);
    // No frame has run since Open, so these checks cover what it does at once: the object becomes
    // active but transparent, takes no input and keeps its content hidden until the fade is done.
    EXPECT_TRUE(p.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(p.SelfCanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(p.SelfCanvasGroup->interactable);
    EXPECT_FALSE(p.DesUI_Item->activeSelf());
    // About halfway through the opening, so the opacity must lie strictly between its ends
    // although game time stands still.
    RunFor(0.05f);
    EXPECT_GT(p.SelfCanvasGroup->alpha, 0.0f);
    EXPECT_LT(p.SelfCanvasGroup->alpha, 1.0f);
    RunFor(0.07f);
    EXPECT_FLOAT_EQ(p.SelfCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(p.SelfCanvasGroup->interactable);
    // Content and input arrive together with full opacity, 0.12 s after Open.
    EXPECT_TRUE(p.DesUI_Item->activeSelf());

    p.Exit();
    EXPECT_TRUE(Played("buttonSound"));
    EXPECT_FALSE(p.SelfCanvasGroup->interactable);
    RunFor(0.12f);
    // Closing has two stages. By 0.12 s the content is hidden while the object is still active,
    // and by 0.22 s the object is off as well.
    EXPECT_FALSE(p.DesUI_Item->activeSelf());
    EXPECT_TRUE(p.gameObject()->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(p.gameObject()->activeSelf());
    EXPECT_EQ(p.state(), DesUI::State::Closed);
    EXPECT_FLOAT_EQ(p.SelfCanvasGroup->alpha, 0.0f);
}

TEST_F(DesUIViewTest, OpeningOrClosingDuringAFadeEndsInTheStateLastAskedFor) {
    struct Step {
        // A value of 0 runs no frame at all, so that step falls in the same frame as the one
        // before it.
        float after;  // seconds after the previous step
        int action;   // 0 exit, 1 open the ammunition, 2 open the gun
    };
    struct Case {
        const char* what;
        // In the second case the rounds open at 0, Exit follows at 0.05 s in mid-fade, and the gun
        // opens at 0.1 s before the close is over. The gun must win, with nothing left from the
        // earlier fades to hide it later.
        std::vector<Step> steps;
        bool open;
        const char* name;  // the name shown when open
    } cases[] = {
        {"close while opening", {{0, 1}, {0.05f, 0}}, false, ""},
        {"reopen while closing an opening", {{0, 1}, {0.05f, 0}, {0.05f, 2}}, true, "手枪（9mm）"},
        {"reopen after the content hid", {{0, 1}, {0.3f, 0}, {0.12f, 2}}, true, "手枪（9mm）"},
        {"reopen in the frame of the close", {{0, 1}, {0.3f, 0}, {0, 2}}, true, "手枪（9mm）"},
        {"open another while opening", {{0, 1}, {0.02f, 2}}, true, "手枪（9mm）"},
        {"close twice", {{0, 1}, {0.3f, 0}, {0.05f, 0}}, false, ""},
    };
    content::DesUIFixture f = Scene();
    DesUI& p = *f.panel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Step& s : c.steps) {
            RunFor(s.after);
            if (s.action == 0) p.Exit();
            if (s.action == 1) p.Open(Cell(ammo, 12), 0, 0, false, false);
            if (s.action == 2) p.Open(Cell(gun, 1, 50), 0, 0, false, false);
        }
        // Far longer than any fade, so a leftover one that fired late would already have spoiled
        // the end state.
        RunFor(1.0f);
        EXPECT_EQ(p.state(), c.open ? DesUI::State::Open : DesUI::State::Closed);
        EXPECT_EQ(p.gameObject()->activeSelf(), c.open);
        EXPECT_FLOAT_EQ(p.SelfCanvasGroup->alpha, c.open ? 1.0f : 0.0f);
        EXPECT_EQ(p.SelfCanvasGroup->interactable, c.open);
        EXPECT_EQ(p.DesUI_Item->activeSelf(), c.open);
        if (c.open) {
            EXPECT_EQ(p.NameText->text(), c.name);
        }
        // Each case must start from a closed panel; for the cases that ended closed this is one
        // more harmless Exit.
        p.Exit();
        RunFor(1.0f);
    }
}

TEST_F(DesUIViewTest, UnderAHiddenScreenThePanelTakesItsEndStateAtOnce) {
    content::DesUIFixture f = Scene();
    DesUI& p = *f.panel;
    engine::GameObject* canvas = p.transform()->parent()->gameObject();
    // With its parent off, the panel is not active in the hierarchy even when its own flag is set.
    canvas->SetActive(false);
    p.Open(Cell(ammo, 12), 0, 0, false, false);
    // No frame runs between the calls and the checks in this test, so the end state must be set by
    // Open and Exit themselves and not by a fade.
    EXPECT_EQ(p.state(), DesUI::State::Open);
    canvas->SetActive(true);
    EXPECT_TRUE(p.gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(p.SelfCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(p.NameText->text(), "9mm");
    canvas->SetActive(false);
    p.Exit();
    EXPECT_EQ(p.state(), DesUI::State::Closed);
    canvas->SetActive(true);
    // Showing the screen again must not bring back a panel that was closed while hidden, so its
    // own flag has to be off already.
    EXPECT_FALSE(p.gameObject()->activeSelf());
}

}  // namespace
