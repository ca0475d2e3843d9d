// The shop: what each category lists and in which order, prices in 64 bits against the coin limit, and
// purchases at their limits (coins, room, stacks), each saved once with its goods or not at all.
#include <climits>

#include "CampFixture.hpp"
#include "CampSceneFixture.hpp"
#include "camp/shop/ShopCatalogue.hpp"
#include "camp/shop/ShopItem.hpp"
#include "camp/shop/ShopUI.hpp"
#include "engine/core/Engine.hpp"

namespace {

struct ShopRulesTest : CampFixture {
    // Reduces a category to its titles in listed order, so that a test compares content and order
    // at once.
    std::vector<std::string> CategoryTitles(int index) {
        std::vector<std::string> out;
        for (const InventoryItem* item : ShopCatalogue::Category(*library, index)) out.push_back(item->title());
        return out;
    }
    // Adds an item to the fixture's library with its shop fields set. amount is the number of
    // units in one purchase and stack the most a cell holds. The order of calls matters, because
    // items that tie are listed in library order.
    template <class T>
    T* Sold(const std::string& title, ItemQuality quality, int cost, bool forSale, int amount = 1, int stack = 1) {
        T* item = Item<T>(title, cost, stack);
        item->Quality = quality;
        item->IsShop = forSale;
        item->BuyAmount = amount;
        return item;
    }
    // A row bound to `item`, as the panel fills it.
    ShopItem* Row(const InventoryItem* item) {
        // Only the caption is wired up, and it has to be in place before RefreshInfo writes to it.
        // This is a real row component without the panel around it.
        engine::GameObject* go = engine::GameObject::Create("ShopItem");
        auto* row = go->AddComponent<ShopItem>();
        row->OnClickText = engine::ui::CreateUIObject("Caption", go->transform())->AddComponent<engine::ui::Text>();
        row->RefreshInfo(item);
        return row;
    }
};

// The keys apply in turn: for sale, quality, cost. C costs 20 and A only 10, yet C comes first
// because General ranks below Rare. B is the cheapest at 5 but comes last, as it is not for sale.
TEST_F(ShopRulesTest, ACategoryListsItsKindsForSaleFirstThenByQualityAndCostRising) {
    using Q = ItemQuality;
    Sold<InventoryItem_Weapon>("A", Q::Rare, 10, true);
    Sold<InventoryItem_Weapon>("B", Q::General, 5, false);
    Sold<InventoryItem_Weapon>("C", Q::General, 20, true);
    // The armour is added before the helmet, with the same quality and cost, so library order
    // alone would list it first; only the ranking of kinds puts the helmet ahead.
    Sold<InventoryItem_Armour>("甲", Q::General, 50, true);
    Sold<InventoryItem_Helmet>("盔", Q::General, 50, true);
    Sold<InventoryItem_Helmet>("贵盔", Q::General, 70, true);
    EXPECT_EQ(CategoryTitles(0), (std::vector<std::string>{"C", "手枪", "步枪", "A", "B"}));
    // Helmets before armour where they tie; ties keep library order.
    EXPECT_EQ(CategoryTitles(3), (std::vector<std::string>{"盔", "甲", "贵盔", "钢盔", "防弹衣"}));
    EXPECT_EQ(CategoryTitles(5), (std::vector<std::string>{"钥匙"}));
    // The categories run from 0 to 7, one for each tab. Indices on either side give an empty list
    // instead of reading out of range.
    EXPECT_EQ(CategoryTitles(8), std::vector<std::string>{});
    EXPECT_EQ(CategoryTitles(-1), std::vector<std::string>{});
}

// The price is twice the cost times the amount: 2 * 150 * 30 = 9000. An item is for sale only if
// its flag is set and its price is above zero and no more than INT32_MAX.
TEST_F(ShopRulesTest, PricesAreTakenIn64BitsAndWhatTheCoinsCannotHoldIsNotForSale) {
    struct Case {
        int32_t cost, amount;
        bool shop;
        int64_t price;
        bool forSale;
        const char* caption;
    };
    // The largest inputs give 2 * (2^31 - 1)^2, which is just below 2^63, so the product cannot
    // overflow int64_t for any two positive 32-bit factors.
    const Case cases[] = {
        {150, 30, true, 9000, true, "购买 9K<sprite=0>"},
        {5, 60, true, 600, true, "购买 600<sprite=0>"},
        {1073741823, 1, true, 2147483646, true, "购买 2.15B<sprite=0>"},  // the dearest the coins hold
        {1073741824, 1, true, 2147483648, false, "非卖品"},
        {INT32_MAX, INT32_MAX, true, 2 * int64_t(INT32_MAX) * INT32_MAX, false, "非卖品"},
        {100, 0, true, 0, false, "非卖品"},      // sells nothing
        {-100, 1, true, -200, false, "非卖品"},  // would pay the buyer
        {100, 1, false, 200, false, "非卖品"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cost) + " x " + std::to_string(c.amount));
        // Two cases share the cost 100 and therefore the title; the checks use the returned
        // pointer, so the lookup by name plays no part.
        auto* item = Sold<InventoryItem_Ammo>("弹" + std::to_string(c.cost), ItemQuality::General, c.cost, c.shop,
                                              c.amount, 300);
        EXPECT_EQ(ShopCatalogue::Price(*item), c.price);
        EXPECT_EQ(ShopCatalogue::ForSale(*item), c.forSale);
        EXPECT_EQ(Row(item)->OnClickText->text(), c.caption);
    }
}

// The purse holds exactly 2 * 150 * 30 = 9000, so this also shows that the last coin may be spent.
TEST_F(ShopRulesTest, APurchaseTakesExactlyThePriceAndSavesTheGoodsWithTheCharge) {
    auto* item = Sold<InventoryItem_Ammo>("弹", ItemQuality::General, 150, true, 30, 300);
    InventoryManager* inventory = Camp();
    inventory->CwarehouseItems = Empty(2);
    inventory->Cost = 9000;
    Row(item)->OnClick();
    EXPECT_EQ(inventory->Cost, 0);
    EXPECT_TRUE(Played("消费"));
    EXPECT_EQ(Titles(inventory->CwarehouseItems), (std::vector<std::string>{"弹", ""}));
    EXPECT_EQ(inventory->CwarehouseItems[0]->Quantity, 30);
    // Bought goods carry a mark that keeps their stacks apart from found ones.
    EXPECT_TRUE(inventory->CwarehouseItems[0]->IsBuyShop);
    // A single save covers the coins and the goods. With two, an interruption between them could
    // leave the charge on file without the goods, or the goods without the charge.
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(SavedFile()["Cost"], 0);
    ExpectSavedAsShown(*inventory);
    EXPECT_TRUE(Toasted("购买：弹 x30"));
}

// Each case fails for one reason only, and the checks are the same for all: coins, quantities and
// the save count stay as they were. The rounds cost 2 * 1 * 60 = 120, so 119 coins is one short.
TEST_F(ShopRulesTest, ARefusedPurchaseTakesNothingAndSavesNothing) {
    auto* rounds556 = Sold<InventoryItem_Ammo>("弹", ItemQuality::General, 1, true, 60, 300);
    auto* rare = Sold<InventoryItem_Common>("掉落物", ItemQuality::Rare, 10, false);
    // The tier feeds the toast of an item that is not for sale, which tells the player where it
    // drops instead.
    rare->GetEnemyTier = EnemyTier::Elite;
    struct Case {
        const char* what;
        const InventoryItem* item;
        int coins;
        // A function, so that each case builds its own cells once its camp exists.
        std::function<InventoryList()> warehouse;
        const char* toast;
    };
    const Case cases[] = {
        {"a coin short", rounds556, 119, [this] { return Empty(2); }, "营地币不足!"},
        {"no room", rounds556, 1000,
         [this] {
             // Both cells hold other items, so the rounds find neither a stack nor an empty cell.
             return InventoryList{Cell(scrap, 1), Cell(key, 1)};
         },
         "仓库空间不足！"},
        // A found stack does not take bought rounds: one stack, one mark.
        {"only a found stack", rounds556, 1000,
         [this, rounds556] {
             // The found stack of 10 could hold 290 more by its limit of 300, so only the missing
             // bought mark keeps the rounds out.
             return InventoryList{Cell(rounds556, 10), Cell(key, 1)};
         },
         "仓库空间不足！"},
        {"not for sale", rare, 1000, [this] { return Empty(2); }, "全部地图-精英丧尸"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InventoryManager* inventory = Camp();
        inventory->CwarehouseItems = c.warehouse();
        inventory->Cost = c.coins;
        const std::vector<int> before = Quantities(inventory->CwarehouseItems);
        // Leaves only this purchase's lines in the log, which the check for a failed attempt below
        // depends on.
        engine::Log::Clear();
        Row(c.item)->OnClick();
        EXPECT_EQ(inventory->Cost, c.coins);
        EXPECT_EQ(Quantities(inventory->CwarehouseItems), before);
        EXPECT_EQ(Saves(), 0);
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_TRUE(Played("错误"));
        EXPECT_FALSE(engine::Log::Contains("Nothing added")) << "the room is tested without trying";
        // Destroyed at once, not at the end of a frame, so that no earlier manager is alive when
        // the next case calls Camp().
        engine::DestroyImmediate(inventory->gameObject());
    }
}

// The bought stack of 240 takes all 60 rounds and lands exactly on its limit of 300, so no empty
// cell is needed. The charge is 2 * 60 = 120.
TEST_F(ShopRulesTest, AFullWarehouseStillTakesRoundsThatFitItsBoughtStacks) {
    auto* item = Sold<InventoryItem_Ammo>("弹", ItemQuality::General, 1, true, 60, 300);
    InventoryManager* inventory = Camp();
    inventory->CwarehouseItems = {Cell(item, 240, 0, false, true), Cell(key, 1)};
    inventory->Cost = 1000;
    Row(item)->OnClick();
    EXPECT_EQ(Quantities(inventory->CwarehouseItems), (std::vector<int>{300, 1}));
    EXPECT_EQ(inventory->Cost, 1000 - 120);
}

// ------------------------------------------------------------------ the panel in the camp

struct ShopScreenTest : CampSceneTest {};

// Runs the shop through the real menu and the shipped items, where the rules tests above use
// made-up ones.
TEST_F(ShopScreenTest, ThePanelOpensOnGunsWithTheCoinsAndItsTabsShowTheirCategories) {
    StartCamp();
    ShopUI* shop = ShopUI::Instance();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->ShopTypeButtons.size(), 8u);
    CampMenu::Instance()->Button(CampMenu::ShopButton)->Press();
    RunFor(0.3f);
    EXPECT_EQ(shop->panel().state(), CampPanel::State::Open);
    EXPECT_EQ(shop->_CostPanel->Cost, 1000000);
    EXPECT_EQ(shop->category(), 0);
    EXPECT_TRUE(shop->ShopTypeButtons[0]->Select->activeSelf());
    // Rows that are switched off do not belong to the category on show, so they are left out of
    // the count.
    std::vector<const ShopItem*> rows;
    for (const auto& row : shop->ShopItems)
        if (row->gameObject()->activeSelf()) rows.push_back(row.get());
    const auto guns = ShopCatalogue::Category(*InventoryManager::Data(), 0);
    // Fatal on a mismatch, since the first and last rows are read next. The expected number comes
    // from the catalogue, so new guns in the data do not break the test.
    ASSERT_EQ(rows.size(), guns.size());
    EXPECT_EQ(rows.front()->NameText->text(), "制式手枪（9mm手枪弹）");
    EXPECT_EQ(rows.front()->OnClickText->text(), "购买 1.6K<sprite=0>");
    EXPECT_EQ(rows.back()->OnClickText->text(), "非卖品");
    // An item that cannot be bought shows no purchase quantity; such items sort last, which is why
    // the last row is used.
    EXPECT_FALSE(rows.back()->QuantityText->gameObject()->activeSelf());

    shop->ShopTypeButtons[1]->OnClick();  // ammunition: 60 rounds of 9 mm for 600
    EXPECT_FALSE(shop->ShopTypeButtons[0]->Select->activeSelf());
    // The same row objects are filled again for the new tab, so row 0 now shows the first kind of
    // ammunition.
    const ShopItem* first = shop->ShopItems[0].get();
    EXPECT_EQ(first->NameText->text(), "9mm手枪弹");
    EXPECT_EQ(first->QuantityText->text(), "60");
    shop->ShopItems[0]->OnClick();
    EXPECT_EQ(shop->_CostPanel->Cost, 1000000 - 600);  // the coins follow the purchase

    const int saves = Saves();
    shop->Exit();
    RunFor(0.4f);
    EXPECT_EQ(shop->panel().state(), CampPanel::State::Hidden);
    // The purchase has already been saved, so the count is taken after it and the one extra save
    // belongs to closing.
    EXPECT_EQ(Saves(), saves + 1);
}

}  // namespace
