// Supply for rewarded adverts and the newcomer reward: the bundles refused when they load, a claim that
// saves its items before its key, the daily limit above the worth threshold, what does not fit paid in
// coins, the newcomer bundle once, and advert answers that come after their row is gone.
#include <memory>

#include "CampFixture.hpp"
#include "CampSceneFixture.hpp"
#include "camp/supply/NewcomerRewardUI.hpp"
#include "camp/supply/SupplyAdClass.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/sdk/ManualAdvertSdk.hpp"
#include "online/ads/ADManager.hpp"

namespace {

// ------------------------------------------------------------------ the bundles

struct SupplyBundlesTest : CampFixture {
    // The type has to be registered before LoadText meets its name in the JSON.
    void SetUp() override {
        CampFixture::SetUp();
        engine::AssetDatabase::RegisterType<SupplyBundles>("SupplyBundles");
    }
};

// A bundle is kept only if it has items, each item exists, and each has a quantity above zero.
// Surplus quantities do no harm: the last row has one item and two numbers, and it stays. One bad
// entry refuses the whole bundle, not just that item.
TEST_F(SupplyBundlesTest, RowsThatCannotBeHandedOutAreRefusedWhenTheDataLoads) {
    engine::AssetDatabase::LoadText(R"({"assets": [{"type": "SupplyBundles", "name": "Bundles", "bundles": [
        {"Name": "好", "Items": ["5.56", "零件"], "Quantity": [60, 2]},
        {"Name": "少数量", "Items": ["5.56", "零件"], "Quantity": [60]},
        {"Name": "无此物", "Items": ["5.56", "不存在"], "Quantity": [60, 1]},
        {"Name": "零", "Items": ["5.56"], "Quantity": [0]},
        {"Name": "负", "Items": ["5.56"], "Quantity": [-5]},
        {"Name": "空", "Items": [], "Quantity": []},
        {"Name": "多数量", "Items": ["零件"], "Quantity": [1, 9]}],
      "newcomer": {"Name": "新手", "Items": ["手枪", "挎包"], "Quantity": [1]}}]})",
                                    "bundles.json");
    // Completes the load before anything is read; from here on the bundles hold pointers to the
    // items they name.
    engine::AssetDatabase::FinishLoading();
    const auto* bundles = engine::AssetDatabase::Get<SupplyBundles>("Bundles");
    std::vector<std::string> kept;
    for (const SupplyAdClass& bundle : bundles->bundles) kept.push_back(bundle.Name);
    EXPECT_EQ(kept, (std::vector<std::string>{"好", "多数量"}));
    EXPECT_EQ(bundles->bundles[0].Items[1].get(), scrap);
    for (const char* name : {"少数量", "无此物", "零", "负", "空"})
        EXPECT_TRUE(
            engine::Log::Contains(std::string("the bundle \"") + name + "\" is refused", engine::LogLevel::Error))
            << name;
    // The newcomer bundle is a single member and cannot be dropped from a list, so a refused one
    // is left without items.
    EXPECT_TRUE(bundles->newcomer.Items.empty()) << "fewer quantities than items";
    EXPECT_TRUE(engine::Log::Contains("the newcomer bundle is refused", engine::LogLevel::Error));
}

// ------------------------------------------------------------------ the panel and the popup in the camp

struct SupplyScreenTest : CampSceneTest {
    // Replaces the advert service with one the test answers by hand. It is installed before the
    // ADManager is created, so the manager only ever meets this one.
    void SetUp() override {
        CampSceneTest::SetUp();
        sdk = new engine::ManualAdvertSdk;
        // Ownership passes to AdvertSdk; the raw pointer is kept only to send answers and count
        // calls.
        engine::AdvertSdk::SetInstance(std::unique_ptr<engine::AdvertSdk>(sdk));
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("ADManager");
        // The manager has to outlive scene loads, as StartCamp and several tests load a scene
        // after this point.
        engine::DontDestroyOnLoad(go);
        auto* ads = go->AddComponent<ADManager>();
        ads->AppId = "app-1";
        ads->AppKey = "key-1";
        ads->Auto_rewardvideo = "reward-1";
    }
    // Brings the camp up and gets the advert service past its initialisation, so that a test's
    // first press really shows an advert.
    void Start() {
        StartCamp();
        supply = SupplyAdUI::Instance();
        ASSERT_NE(supply, nullptr);
        popup = engine::FindObjectOfType<NewcomerRewardUI>();
        // The advert service's first press only initialises it.
        ADManager::Show(inventory, [] {});
        // Reports success for the initialisation that the press above started; the callback of
        // that press grants nothing.
        sdk->CompleteInit(true);
        engine::Log::Clear();
    }
    void OpenSupply() {
        supply->Open();
        RunFor(0.3f);
        ASSERT_EQ(supply->panel().state(), CampPanel::State::Open);
    }
    SupplyAdUI_Item* Row(size_t i) { return supply->SupplyAdUI_Items[i].get(); }
    SupplyAdUI_Item* NewcomerRow() { return popup->GetComponentInChildren<SupplyAdUI_Item>(true); }
    // The player watches the advert to its end.
    void Watch() {
        // The reward is reported before the advert closes. Frames then run for 0.2 s by the
        // real-time clock, so the answer is handled whatever the play clock does meanwhile.
        sdk->rewarded.Invoke("reward-1");
        sdk->closed.Invoke("reward-1");
        const float end = engine::Time::realtimeSinceStartup() + 0.2f;
        while (engine::Time::realtimeSinceStartup() < end) engine::Loop::Frame();
    }
    // Worth exactly `worth`, the stored items counted.
    void Worth(int32_t worth) { inventory->Cost += worth - inventory->GetAllCost(); }
    // Adds up all stacks with the title, since a grant can be spread over several cells. Empty
    // cells are skipped before their item data is read.
    int Count(const std::string& title) const {
        int n = 0;
        for (const InventoryCell& c : inventory->CwarehouseItems)
            if (!c->IsEmpty() && c->ItemData->title() == title) n += c->Quantity;
        return n;
    }
    // Stands for the daily supply only; the newcomer bundle records its claim under a key of its
    // own.
    static bool Claimed() { return engine::KeyValueSave::HasKey("IsGet"); }
    // Units of `title` in the warehouse list on file.
    static int SavedCount(const std::string& title) {
        // Reads the file itself, not the values in memory, to prove that a grant was really saved.
        // Parsing without exceptions turns a missing or broken file into a value that is not an
        // object, which counts as 0.
        std::ifstream in(engine::KeyValueSave::FilePath());
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        int n = 0;
        if (file.is_object() && file.contains("CwarehouseItems"))
            for (const auto& record : file["CwarehouseItems"])
                if (record.value("ItemName", std::string()) == title) n += record.value("Quantity", 0);
        return n;
    }

    // Not owned. The advert service holds the object and replaces it at the next SetUp.
    engine::ManualAdvertSdk* sdk = nullptr;
    SupplyAdUI* supply = nullptr;
    NewcomerRewardUI* popup = nullptr;
};

// Follows one claim through its stages: the press only shows the advert, the reward puts the items
// in the warehouse, and the day is recorded with them. If the day were saved without the items, a
// crash between the two would cost the player the claim.
TEST_F(SupplyScreenTest, ARowGrantsItsBundleAfterItsAdvertThenRecordsTheDayAndCloses) {
    Start();
    OpenSupply();
    ASSERT_EQ(supply->SupplyAdUI_Items.size(), 4u);  // the shipped bundles
    SupplyAdUI_Item* ammo = Row(0);
    EXPECT_EQ(ammo->NameText->text(), "弹药补给");
    EXPECT_EQ(ammo->GetButtonText->text(), "获取补给<sprite=1>");
    EXPECT_EQ(ammo->SelectMapUIDropItems[0]->QuantityText->text(), "120");
    // The bundle has three items, so the fourth cell is switched off.
    EXPECT_FALSE(ammo->SelectMapUIDropItems[3]->gameObject()->activeSelf());

    ammo->GetButton->Press();
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1);
    EXPECT_EQ(Count("9mm手枪弹"), 0) << "nothing before the reward";
    Watch();
    EXPECT_EQ(Count("9mm手枪弹"), 120);
    EXPECT_EQ(Count("5.56mm步枪弹"), 60);
    EXPECT_EQ(Count("12号霰弹"), 30);
    EXPECT_TRUE(Toasted("获得奖励 [9mm手枪弹*120]"));
    // The key holds month and day without padding, and claims are compared by that text.
    EXPECT_EQ(engine::KeyValueSave::Load<std::string>("IsGet", ""), "6-1");
    EXPECT_EQ(SavedCount("9mm手枪弹"), 120) << "the items are on file with the day";
    // The panel starts to close by itself after the grant, without a call to Exit.
    EXPECT_EQ(supply->panel().state(), CampPanel::State::Closing);
    RunFor(0.4f);
    EXPECT_EQ(supply->panel().state(), CampPanel::State::Hidden);
}

// The limit needs both conditions: a claim recorded today and a worth strictly above 1000000. So
// exactly 1000000 is still free, and so is 5000000 with yesterday's claim or none.
TEST_F(SupplyScreenTest, TheDailyLimitHoldsOnlyAboveAMillionInWorth) {
    struct Case {
        const char* claimed;  // "IsGet", or none
        int32_t worth;
        bool limited;
    };
    const Case cases[] = {
        {"6-1", 1000000, false},   // exactly the threshold
        {"6-1", 1000001, true},    // a coin above
        {"5-31", 5000000, false},  // yesterday
        {nullptr, 5000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.claimed ? c.claimed : "never") + ", " + std::to_string(c.worth));
        TearDown();
        SetUp();
        Start();
        // The claim and the worth are set before the panel opens, because the row's button and
        // text are filled in at that point.
        if (c.claimed) engine::KeyValueSave::Save("IsGet", c.claimed);
        Worth(c.worth);
        OpenSupply();
        EXPECT_EQ(Row(1)->GetButtonText->text(), c.limited ? "每日上限" : "获取补给<sprite=1>");
        EXPECT_EQ(Row(1)->GetButton->interactable(), !c.limited);
        // The rule and the button have to agree, or a player could see an open button that grants
        // nothing.
        EXPECT_EQ(SupplyAdUI::DailyLimitReached(*inventory), c.limited);
    }
}

// Two claims of 5 bandages make 10 while the worth stays below the limit. The panel is opened
// again between them because each grant closes it.
TEST_F(SupplyScreenTest, APoorPlayerClaimsAgainTheSameDayAndARichOneOnce) {
    Start();
    Worth(500000);
    OpenSupply();
    Row(1)->GetButton->Press();
    Watch();
    RunFor(0.4f);
    OpenSupply();
    EXPECT_TRUE(Row(1)->GetButton->interactable());
    Row(1)->GetButton->Press();
    Watch();
    EXPECT_EQ(Count("绷带"), 10);

    RunFor(0.4f);
    Worth(2000000);
    OpenSupply();
    EXPECT_FALSE(Row(1)->GetButton->interactable());
    // Calls the grant directly, past the disabled button. The limit is therefore tested again when
    // the reward arrives, and the count stays at 10.
    Row(1)->GetAd();  // a reward for a press made before the limit took hold
    EXPECT_EQ(Count("绷带"), 10);
}

TEST_F(SupplyScreenTest, WhatDoesNotFitIsPaidInCoinsAtItsValue) {
    Start();
    const auto* nine = ItemTitled("9mm手枪弹");
    const auto* shells = ItemTitled("12号霰弹");
    // Every cell is filled first, so that the two stacks set next are the only places where
    // anything can go.
    for (InventoryCell& cell : inventory->CwarehouseItems) cell = Cell("螺丝钉", 20);
    inventory->CwarehouseItems[0] = Cell("9mm手枪弹", 100);
    inventory->CwarehouseItems[1] = Cell("12号霰弹", 200);
    // Confirms that both titles exist in the data; a renamed item would otherwise make the counts
    // below misleading.
    ASSERT_TRUE(nine && shells);
    const int32_t coins = inventory->Cost;
    OpenSupply();
    Row(0)->GetButton->Press();
    Watch();
    EXPECT_EQ(Count("9mm手枪弹"), 220);
    EXPECT_EQ(Count("12号霰弹"), 230);
    EXPECT_EQ(Count("5.56mm步枪弹"), 0);
    EXPECT_EQ(inventory->Cost, coins + 8 * 60);
    EXPECT_TRUE(Toasted("空间不足 [5.56mm步枪弹 兑换成 480<sprite=0>]"));
    // The coins paid in place of goods are on file as well, like the goods themselves.
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", 0), coins + 480);
    // One toast for each item of the bundle: two received, one exchanged.
    EXPECT_EQ(Toasts().size(), 3u);
}

// The popup comes up with the camp, without a press. Its claim is tied to its own key, so it is
// given once and leaves the day's supply untouched.
TEST_F(SupplyScreenTest, TheNewcomerBundleIsGivenOnceAndThePopupNeverReturns) {
    Start();
    ASSERT_NE(popup, nullptr);
    RunFor(0.3f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    SupplyAdUI_Item* row = NewcomerRow();
    EXPECT_EQ(row->NameText->text(), "新手礼包");
    EXPECT_TRUE(row->GetButton->interactable());
    row->GetButton->Press();
    Watch();
    EXPECT_EQ(Count("冲锋枪"), 1);
    EXPECT_EQ(Count("9mm手枪弹"), 180);
    EXPECT_EQ(Count("急救包"), 3);
    EXPECT_EQ(Count("登山背包"), 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(engine::KeyValueSave::Load<bool>("NewcomerReward", false));
    EXPECT_FALSE(Claimed()) << "the daily supply is another claim";
    // Bypasses the hidden popup; the stored key, not the state of the window, has to stop a second
    // grant.
    row->GetAd();  // a second reward for the same bundle
    EXPECT_EQ(Count("冲锋枪"), 1);

    // Loads the camp again and runs frames, so that the popup would have had its chance to appear
    // if the key were ignored.
    engine::SceneManager::LoadScene(1);
    engine::Loop::Frame();
    engine::Loop::Frame();
    EXPECT_FALSE(engine::FindObjectOfType<NewcomerRewardUI>());
}

// Declining stores the same key as accepting, so the offer does not come back.
TEST_F(SupplyScreenTest, DecliningTheNewcomerBundleForfeitsIt) {
    Start();
    RunFor(0.3f);
    popup->取消Button->Press();
    // Checked before the closing animation has run, so quitting during it does not bring the offer
    // back.
    EXPECT_TRUE(engine::KeyValueSave::HasKey("NewcomerReward"));
    RunFor(0.4f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    engine::SceneManager::LoadScene(1);
    engine::Loop::Frame();
    engine::Loop::Frame();
    EXPECT_FALSE(engine::FindObjectOfType<NewcomerRewardUI>());
}

// In each case the advert starts, the player leaves, and only then does the reward arrive. An
// answer is worth something only while the row that asked for it is still up and still shows the
// same bundle.
TEST_F(SupplyScreenTest, AnAdvertAnswerAfterItsRowOrSceneIsGoneGrantsNothing) {
    struct Case {
        const char* what;
        // Both steps take the fixture as a parameter, so the lambdas need no captures and work on
        // the objects that the current SetUp created.
        std::function<void(SupplyScreenTest&)> press, leave;
    };
    const Case cases[] = {
        {"the panel closed", [](SupplyScreenTest& t) { t.Row(0)->GetButton->Press(); },
         [](SupplyScreenTest& t) {
             t.supply->Exit();
             t.RunFor(0.4f);
         }},
        {"the row shows another bundle", [](SupplyScreenTest& t) { t.Row(0)->GetButton->Press(); },
         [](SupplyScreenTest& t) { t.Row(0)->LoadAD(t.supply->SupplyAdClasses[1]); }},
        {"the popup declined", [](SupplyScreenTest& t) { t.NewcomerRow()->GetButton->Press(); },
         [](SupplyScreenTest& t) {
             // The popup is left through its own Exit while the supply panel behind it stays open.
             t.popup->Exit();
             t.RunFor(0.4f);
         }},
        {"the camp left", [](SupplyScreenTest& t) { t.Row(0)->GetButton->Press(); },
         [](SupplyScreenTest&) {
             // The reload destroys the row that is waiting for the answer, so the callback must
             // not reach into it.
             engine::SceneManager::LoadScene(1);
             engine::Loop::Frame();
             engine::Loop::Frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Start();
        OpenSupply();
        RunFor(0.3f);
        c.press(*this);
        c.leave(*this);
        // The answer comes only after the player has left; the order of these three calls is the
        // point of the test.
        Watch();
        // Fetched anew, since the last case reloads the scene and the fixture's pointers from
        // before may be stale.
        InventoryManager* now = InventoryManager::Instance();
        for (const InventoryCell& cell : now->CwarehouseItems)
            EXPECT_TRUE(cell->IsEmpty() || cell->ItemData->title() == "no such");
        // No day is recorded either, so the player keeps the right to claim the supply later.
        EXPECT_FALSE(Claimed());
    }
}

}  // namespace
