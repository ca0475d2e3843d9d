// Map selection and the raid launch: the fee and raid time of each difficulty, which maps are offered,
// and the launch in the camp scene (what it takes, what it stores, the load behind the progress text,
// and what it gives back when the load does not happen).
#include <climits>

#include "CampSceneFixture.hpp"
#include "camp/selectmap/RaidLaunch.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "engine/core/SceneManager.hpp"

namespace {

// ------------------------------------------------------------------ the numbers

struct MapNumbers : EngineTest {
    // The title and open flag are fixed, so results in the number tests vary only with the time
    // and the fee. The caller owns the map; it is not registered in the asset database.
    static std::unique_ptr<MapInfo> Map(int32_t time, int32_t fee) {
        auto map = std::make_unique<MapInfo>();
        map->SetTitle("测试地图");
        map->IsOpen = true;
        map->GameOverTime = time;
        map->DifficultyCost = fee;
        return map;
    }
};

// The fee is the difficulty times DifficultyCost, and each step of difficulty takes 120 s off the
// raid. With 900 s and 5000 coins, difficulty 2 costs 2 * 5000 = 10000 and leaves 900 - 240 = 660
// s. Difficulty 0 is free, so its caption names no price.
TEST_F(MapNumbers, EachDifficultyTakesItsFeeAndShortensTheRaid) {
    // The expected fee and time are 64-bit, so a result that wrapped in 32 bits cannot pass for
    // the right one.
    struct Case {
        int32_t time, fee;
        int difficulty;
        int64_t paid, seconds;
        const char* caption;
    };
    // The last row sits on the edge: 2 * 1073741823 = 2147483646, one below INT32_MAX, and the
    // caption rounds it to 2.15B.
    const Case cases[] = {
        {900, 5000, 0, 0, 900, "进 入 地 点"},
        {900, 5000, 1, 5000, 780, "支付5K<sprite=0>进入"},
        {900, 5000, 2, 10000, 660, "支付10K<sprite=0>进入"},
        {870, 5000, 0, 0, 870, "进 入 地 点"},
        // The dearest fee the coins can hold, in 64 bits.
        {INT32_MAX, 1073741823, 2, 2147483646, int64_t(INT32_MAX) - 240, "支付2.15B<sprite=0>进入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " s, difficulty " + std::to_string(c.difficulty));
        const auto map = Map(c.time, c.fee);
        EXPECT_EQ(RaidLaunch::Fee(*map, c.difficulty), c.paid);
        EXPECT_EQ(RaidLaunch::RaidSeconds(*map, c.difficulty), c.seconds);
        EXPECT_EQ(RaidLaunch::Caption(*map, c.difficulty), c.caption);
        EXPECT_EQ(RaidLaunch::Refusal(*map), "");
    }
}

// A map is judged once for all its difficulties, so the bounds come from the hardest one,
// difficulty 2. It takes 240 s, so 299 s would leave 59 and is refused. It doubles the fee, so
// 1073741824 would cost 2147483648, one more than INT32_MAX.
TEST_F(MapNumbers, MapsARaidCannotRunWithAreRefused) {
    struct Case {
        int32_t time, fee;
        bool offered;
    };
    const Case cases[] = {
        {300, 5000, true},         // a minute at the hardest difficulty
        {299, 5000, false},        // less
        {0, 0, false},             //
        {900, 1073741824, false},  // twice the fee is 2^31
        {900, INT32_MAX, false},   // would wrap in 32 bits
        {900, -1, false},          // would pay the player
        {900, 0, true},            // free at every difficulty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " s, fee " + std::to_string(c.fee));
        // The temporary map lives until the end of the full expression, so Refusal can read it
        // through the reference. An empty refusal text means the map is offered.
        EXPECT_EQ(RaidLaunch::Refusal(*Map(c.time, c.fee)).empty(), c.offered);
    }
}

// ------------------------------------------------------------------ the panel in the camp

struct SelectMapScreenTest : CampSceneTest {
    // The database hands out const assets. The casts let a test change a map's numbers in place,
    // and because the panel's rows point at these same objects it sees the change.
    void SetUp() override {
        CampSceneTest::SetUp();
        town = const_cast<MapInfo*>(Map("废弃小镇"));
        plant = const_cast<MapInfo*>(Map("化工厂"));
        base = const_cast<MapInfo*>(Map("军事基地"));
        // A raid scene that only says it came up, so the launch is tested apart from the raid itself.
        raidScene = engine::SceneManager::AddToBuildList(
            "StandInRaid", [](engine::Scene&) { engine::GameObject::Create("RaidStandIn"); });
        town->SceneIndex = raidScene;
        plant->SceneIndex = raidScene;
    }
    // Brings up the camp and opens the panel the way a player does, through the menu button. What
    // a test wants to change in the maps' offer, such as IsOpen or DifficultyCost, has to be set
    // before the panel first opens, because the list is read once.
    void OpenPanel() {
        StartCamp();
        panel = SelectMapUI::Instance();
        ASSERT_NE(panel, nullptr);
        CampMenu::Instance()->Button(CampMenu::MapButton)->Press();
        // Opening takes some play time; the state is Open only after it has run.
        RunFor(0.3f);
        ASSERT_EQ(panel->panel().state(), CampPanel::State::Open);
        // Lines logged while the camp started are dropped, so later log checks see only what the
        // test itself caused.
        engine::Log::Clear();
    }
    static const MapInfo* Map(const std::string& title) {
        return engine::AssetDatabase::Get<engine::DataLibrary>("MainData")->GetByTitle<MapInfo>(title);
    }
    // True as soon as one of the launch's three keys exists, so a false result proves that not
    // even a partial launch was stored.
    static bool HasKeys() {
        return engine::KeyValueSave::HasKey("GameOverTime") || engine::KeyValueSave::HasKey("WorldIndex") ||
               engine::KeyValueSave::HasKey("DifficultyIndex");
    }
    // The default of -1 marks a missing key; 0 would not do, as it is a valid world index and
    // difficulty.
    static int32_t Key(const char* key) { return engine::KeyValueSave::Load<int32_t>(key, -1); }
    static bool InRaid() { return engine::SceneManager::GetActiveScene()->name() == "StandInRaid"; }
    // Frames until the raid scene is up, at most `seconds` of play.
    static bool UntilRaid(float seconds = 3.0f) {
        // The deadline is in play time, so a load that never finishes fails the test instead of
        // hanging it.
        const float end = engine::Time::time() + seconds;
        while (!InRaid() && engine::Time::time() < end) engine::Loop::Frame();
        return InRaid();
    }
    // Finds the visible row bound to a map. Hidden rows are skipped even if they still point at
    // it, so null means the map is not on offer to the player.
    SelectMapItem* RowOf(const MapInfo* map) const {
        for (const auto& row : panel->SelectMapItems)
            if (row && row->Item == map && row->gameObject()->activeSelf()) return row.get();
        return nullptr;
    }

    // Not owned: the asset database keeps the maps. SetUp looks them up again for each test.
    MapInfo *town = nullptr, *plant = nullptr, *base = nullptr;
    int raidScene = -1;
    // Set by OpenPanel. The panel goes away with the camp, so this pointer must not be used once
    // the raid scene is up.
    SelectMapUI* panel = nullptr;
};

// Opening selects by itself: the town is the first open map, and the panel fills its name, row
// mark and button without a click.
TEST_F(SelectMapScreenTest, TheMapButtonOpensThePanelOnTheFirstOpenMapAtDifficultyZero) {
    OpenPanel();
    EXPECT_EQ(panel->SelectMapInfo, town);
    EXPECT_EQ(panel->DifficultyIndex, 0);
    EXPECT_EQ(panel->SelectMapName->text(), "废弃小镇");
    EXPECT_TRUE(RowOf(town)->Select->activeSelf());
    // The chosen map's row cannot be pressed again; its Select mark shows the choice instead.
    EXPECT_FALSE(RowOf(town)->OnClickButton->interactable());
    EXPECT_FALSE(RowOf(plant)->Select->activeSelf());
    // A closed map stays in the list, with its opening notice appended to the name. Clicking it
    // toasts the same text.
    EXPECT_EQ(RowOf(base)->NameText->text(), "军事基地 4月中旬上线！");
    EXPECT_EQ(panel->GoButtonText->text(), "进 入 地 点");
    EXPECT_TRUE(panel->GoButton->interactable());
    EXPECT_FALSE(panel->GoMapFrame->activeSelf());

    // A closed map says when it opens and changes nothing.
    RowOf(base)->OnClick();
    EXPECT_TRUE(Toasted("军事基地 4月中旬上线！"));
    EXPECT_TRUE(Played("错误"));
    EXPECT_EQ(panel->SelectMapInfo, town);
}

// The time shown is the shortened raid in whole minutes: 900, 780 and 660 s give 15, 13 and 11. It
// is appended to the tab's own description.
TEST_F(SelectMapScreenTest, EachTabShowsItsRaidTimeAndFeeAndAnotherMapStartsAgainAtZero) {
    OpenPanel();
    const std::pair<const char*, const char*> shown[] = {
        {"[15分钟]", "进 入 地 点"}, {"[13分钟]", "支付5K<sprite=0>进入"}, {"[11分钟]", "支付10K<sprite=0>进入"}};
    for (int d = 0; d < 3; ++d) {
        SelectMapUIDifficultyItem* tab = panel->SelectMapUIDifficultyItems[size_t(d)].get();
        tab->OnClick();
        EXPECT_EQ(panel->DifficultyIndex, d);
        EXPECT_EQ(panel->DifficultyText->text(), tab->Info + shown[d].first);
        EXPECT_EQ(panel->GoButtonText->text(), shown[d].second);
        // Compares every tab with the clicked one, so a mark left behind on the previous tab fails
        // as well as a missing one.
        for (const auto& other : panel->SelectMapUIDifficultyItems)
            EXPECT_EQ(other->Select->activeSelf(), other.get() == tab);
    }
    // rfind with position 0 can only match at the start, so this is a prefix test that leaves the
    // rest of the text free to change.
    EXPECT_EQ(panel->SelectMapUIDifficultyItems[0]->Info.rfind("丧尸", 0), 0u) << "the tabs' texts are data";

    // The loop left difficulty 2 selected, so the zero below shows that a change of map resets it.
    // The time is then the full 1200 / 60 = 20 minutes.
    RowOf(plant)->OnClick();  // 1200 s, 20000 a step
    EXPECT_TRUE(Played("选中"));
    EXPECT_EQ(panel->SelectMapInfo, plant);
    EXPECT_EQ(panel->DifficultyIndex, 0);
    EXPECT_EQ(panel->DifficultyText->text(), panel->SelectMapUIDifficultyItems[0]->Info + "[20分钟]");
    // Two steps of 20000 make 40000, shown as 40K.
    panel->SelectMapUIDifficultyItems[2]->OnClick();
    EXPECT_EQ(panel->GoButtonText->text(), "支付40K<sprite=0>进入");
}

// Checks the order pair by pair: quality may not rise from one cell to the next, and within equal
// quality the cost may not rise.
TEST_F(SelectMapScreenTest, ThePreviewShowsWhatOnlyRaidsYieldTheRarestAndDearestFirst) {
    OpenPanel();
    std::vector<const InventoryItem*> shown;
    // Inactive cells are unused slots, so only visible ones count as shown.
    for (const auto& cell : panel->SelectMapUIDropItems)
        if (cell->gameObject()->activeSelf()) shown.push_back(cell->_InventoryItem);
    // Fatal on a mismatch, because the lines below read the first item.
    ASSERT_EQ(shown.size(), panel->SelectMapUIDropItems.size());  // the catalogue has more than enough
    EXPECT_EQ(shown.front()->title(), "非洲之星");
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(shown[i]->IsShop) << shown[i]->title();
        // The first item has no predecessor, and i - 1 would wrap around in size_t.
        if (i == 0) continue;
        const InventoryItem &a = *shown[i - 1], &b = *shown[i];
        EXPECT_TRUE(a.Quality > b.Quality || (a.Quality == b.Quality && a.Cost >= b.Cost))
            << a.title() << " before " << b.title();
    }
    // A cell names its item in the item panel.
    panel->SelectMapUIDropItems[0]->OnClick();
    EXPECT_TRUE(Played("buttonSound"));
}

// Follows a launch in its required order: the fee is taken, the raid's numbers are stored and
// saved, and only then does the load run. The raid scene replaces the camp, so anything not on
// file by then could be lost with it.
TEST_F(SelectMapScreenTest, TheLaunchPaysStoresTheThreeKeysSavesAndLoadsTheMapBehindItsProgress) {
    OpenPanel();
    panel->SelectMapUIDifficultyItems[2]->OnClick();
    panel->GoButton->Press();
    EXPECT_EQ(inventory->Cost, 1000000 - 10000);
    EXPECT_TRUE(Played("消费"));
    // The shortened time is stored, 900 - 2 * 120, not the map's full time.
    EXPECT_EQ(Key("GameOverTime"), 660);
    EXPECT_EQ(Key("WorldIndex"), 0);
    EXPECT_EQ(Key("DifficultyIndex"), 2);
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", 0), 1000000 - 10000);  // on file before the load
    EXPECT_GE(Saves(), 2);                                                       // the payment's, then the launch's
    EXPECT_TRUE(panel->GoMapFrame->activeSelf());
    EXPECT_FALSE(panel->SelfCanvasGroup->interactable);
    // The panel's ordinary frames give way to the progress frame, which starts at 10%.
    for (const auto& frame : panel->Frames) EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(panel->GoMapText->text(), "正在前往废弃小镇(10%)");
    panel->Exit();  // the panel cannot be closed from here on
    EXPECT_TRUE(panel->GoMapFrame->activeSelf());

    // The counter runs through a second whatever the load does; then the scene comes up.
    std::vector<std::string> texts{panel->GoMapText->text()};
    const float start = engine::Time::time();
    while (!InRaid() && engine::Time::time() - start < 3.0f) {
        engine::Loop::Frame();
        // The instance is fetched anew after each frame, because the frame that brings up the raid
        // destroys the panel and the fixture's pointer would dangle.
        if (SelectMapUI* live = SelectMapUI::Instance(); live && live->GoMapText->text() != texts.back())
            texts.push_back(live->GoMapText->text());
    }
    ASSERT_TRUE(InRaid());
    // Slightly under one second, so that the frame in which the counter ends does not decide the
    // result.
    EXPECT_GE(engine::Time::time() - start, 0.95f);
    std::vector<std::string> expected;
    for (int percent = 10; percent <= 100; percent += 10)
        expected.push_back("正在前往废弃小镇(" + std::to_string(percent) + "%)");
    // An exact match of ten texts, 10% to 100%, so a step skipped, repeated or shown out of order
    // fails.
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(SelectMapUI::Instance(), nullptr);
    EXPECT_FALSE(engine::Log::Contains("", engine::LogLevel::Error));
}

// The purse of 9999 is one coin short of the 10000 that difficulty 2 costs. With an empty purse
// difficulty 0 still launches, since its fee is zero.
TEST_F(SelectMapScreenTest, DifficultyZeroLaunchesWithNoCoinsAndAShortPurseStopsTheDearerOnes) {
    OpenPanel();
    inventory->Cost = 9999;
    panel->SelectMapUIDifficultyItems[2]->OnClick();
    // Counted just before the attempt, so that only a save made by the refused launch would show.
    const int saves = Saves();
    // Calls the launch directly instead of pressing the button, so the refusal has to come from
    // GoMap whatever state the button is in.
    panel->GoMap();
    EXPECT_TRUE(Toasted("营地币不足!"));
    EXPECT_TRUE(Toasted("营地币不足！无法支付费用！"));
    EXPECT_TRUE(Played("错误"));
    EXPECT_EQ(inventory->Cost, 9999);
    EXPECT_FALSE(HasKeys());
    EXPECT_EQ(Saves(), saves);
    EXPECT_TRUE(panel->SelfCanvasGroup->interactable);
    EXPECT_FALSE(panel->GoMapFrame->activeSelf());

    inventory->Cost = 0;
    panel->SelectMapUIDifficultyItems[0]->OnClick();
    panel->GoMap();
    // Difficulty 0 stores the map's time unshortened.
    EXPECT_EQ(Key("GameOverTime"), 900);
    EXPECT_EQ(Key("DifficultyIndex"), 0);
    EXPECT_TRUE(UntilRaid());
}

// The scene is checked before the payment. If the order were reversed, a bad index would cost the
// player 5000 coins here and need a refund.
TEST_F(SelectMapScreenTest, AMapWhoseSceneIsMissingIsRefusedBeforeAnythingIsTaken) {
    // Valid build indices run from 0 to the count minus one, so the count itself is the first
    // invalid index.
    town->SceneIndex = engine::SceneManager::sceneCountInBuildSettings();  // beyond the build list
    OpenPanel();
    panel->SelectMapUIDifficultyItems[1]->OnClick();
    panel->GoMap();
    EXPECT_TRUE(Toasted("该地点暂时无法前往！"));
    EXPECT_EQ(inventory->Cost, 1000000);
    EXPECT_FALSE(HasKeys());
    EXPECT_TRUE(panel->SelfCanvasGroup->interactable);
    EXPECT_TRUE(engine::Log::Contains("is not a raid scene", engine::LogLevel::Error));
    // Neither the start scene nor the camp itself is a raid.
    for (int scene : {0, 1}) {
        // The index is changed while the panel is open, which works because GoMap reads it from
        // the map at each attempt.
        town->SceneIndex = scene;
        panel->GoMap();
        EXPECT_FALSE(HasKeys());
    }
}

// By the time the load fails the fee is already paid and saved, so the launch has to undo it:
// coins in memory and on file, the frames, and the panel's input.
TEST_F(SelectMapScreenTest, ALoadThatDoesNotHappenGivesTheFeeBackAndThePanelBack) {
    struct Case {
        const char* what;
        // Stands in for the scene loader: it takes a build index and returns the running
        // operation, or null when the load cannot start.
        std::function<std::shared_ptr<engine::AsyncOperation>(int)> load;
    };
    // The second operation exists but makes no progress, so nothing reports a failure and the
    // launch has to give up on its own.
    const Case cases[] = {
        {"cannot start", [](int) { return std::shared_ptr<engine::AsyncOperation>(); }},
        {"never moves", [](int) { return std::make_shared<engine::AsyncOperation>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh camp. Calling the pair by hand keeps it balanced: the
        // framework's own SetUp comes before the first case and its TearDown after the last.
        TearDown();
        SetUp();
        OpenPanel();
        // Has to follow OpenPanel, since the panel is created with the camp.
        panel->LoadSceneAsync = c.load;
        panel->SelectMapUIDifficultyItems[1]->OnClick();
        panel->GoMap();
        // Long enough for the one-second counter and for the launch to give up on a load that
        // stands still.
        RunFor(2.0f);
        EXPECT_FALSE(panel->launching());
        EXPECT_EQ(inventory->Cost, 1000000);
        // The refund must reach the file too; the payment was saved before the load, so a restart
        // would otherwise lose the coins.
        EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", 0), 1000000);
        EXPECT_TRUE(Toasted("前往失败，入场费已退还！"));
        EXPECT_FALSE(panel->GoMapFrame->activeSelf());
        EXPECT_TRUE(panel->SelfCanvasGroup->interactable);
        for (const auto& frame : panel->Frames) EXPECT_TRUE(frame->activeSelf());
        EXPECT_FALSE(InRaid());
        // Usable again: it closes and saves.
        const int saves = Saves();
        panel->Exit();
        RunFor(0.4f);
        EXPECT_EQ(panel->panel().state(), CampPanel::State::Hidden);
        // Closing saves once; an Exit still blocked by the launch would save nothing and leave the
        // panel open.
        EXPECT_EQ(Saves(), saves + 1);
    }
}

// Twice 1200000000 is 2400000000, more than the coins can hold, so the plant is left out. With the
// town closed and the base closed already, no map is left to select.
TEST_F(SelectMapScreenTest, MapsWithNumbersARaidCannotRunWithAreLeftOutAndNoOpenMapTurnsTheLaunchOff) {
    plant->DifficultyCost = 1200000000;
    town->IsOpen = false;
    StartCamp();
    panel = SelectMapUI::Instance();
    panel->Open();
    panel->Open();  // read once: one error line
    EXPECT_EQ(engine::Log::Count("[SelectMap] The map \"化工厂\" is left out"), 1);
    EXPECT_EQ(RowOf(plant), nullptr);
    int rows = 0;
    // Each active row adds 1. The town and the base are still listed, because a closed map is
    // shown while a refused one is not.
    for (const auto& row : panel->SelectMapItems) rows += row->gameObject()->activeSelf();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(panel->SelectMapInfo, nullptr);
    EXPECT_EQ(panel->SelectMapName->text(), "暂无开放的地点");
    EXPECT_FALSE(panel->GoButton->interactable());
    // The launch has to cope with no selected map even when it is called past the disabled button.
    panel->GoMap();
    EXPECT_FALSE(HasKeys());
    EXPECT_EQ(inventory->Cost, 1000000);
}

}  // namespace
