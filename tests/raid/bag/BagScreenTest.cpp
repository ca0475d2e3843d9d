// The bag screen as the raid builds it: the pause it holds, its opening and closing sequences, the timed
// search of a container's cells with the screen closed and reopened, the advert cell's late and repeated
// answers, and the pointer paths into the move rules.
#include <map>
#include <memory>

#include "BagFixture.hpp"
#include "content/fixtures/BagScreenFixture.hpp"
#include "engine/input/Input.hpp"
#include "engine/sdk/ManualAdvertSdk.hpp"
#include "online/ads/ADManager.hpp"
#include "raid/trophy/TrophyManager.hpp"
#include "raid/ui/game/RaidPause.hpp"

namespace {

using State = BackpackUI::State;

// Works on the scene's inventory and does not call Raid(), so the base class's character and
// container stay null here. A test that needs a container makes one with Crate(); Found() would
// dereference null.
struct BagScreenTest : BagFixture {
    void SetUp() override {
        BagFixture::SetUp();
        engine::Screen::SetSize(1920, 1080);
        // Loot for the containers to roll: one General item and one Rare one, which the advert
        // cell is expected to give.
        for (const char* title : {"螺丝", "显卡"}) {
            auto* item = Item<InventoryItem_Common>(title, 100, 10);
            item->Quality = std::string(title) == "显卡" ? ItemQuality::Rare : ItemQuality::General;
            item->IsShop = false;
        }
        scene = content::BuildBagScreenFixture(library);
        inventory = scene.inventory;
        inventory->CostumeItems = {Cell(cap, 1), Cell(casual, 1), Cell(small, 1)};
        inventory->WeaponItems = {Cell(pistol, 1, 70), NewCell(), Cell(bandage, 2)};
        inventory->ArmorItems = {Cell(helmet, 1, 60), Cell(vest, 1, 100)};
        budgets = engine::GameObject::Create("[LOOT]")->AddComponent<TrophyManager>();
        engine::Loop::Frame();
        screen = scene.screen;
    }

    // A container of `capacity` cells that counts the rolls of each of its cells.
    Trophy* Crate(int capacity = 3) {
        // The container is not opened here. OnOpen makes the cells: the capacity plus one advert
        // cell at the end, so 3 gives indexes 0 to 3.
        auto* t = engine::GameObject::Create("Crate")->AddComponent<Trophy>();
        t->Capacity = capacity;
        // The count is kept by cell index alone, so two containers in one test add into the same
        // entry.
        t->OnSearched.Add(t, [this](int i) { ++rolls[i]; });
        return t;
    }
    static void RunRealSeconds(float seconds) {
        // Real time, because the open bag holds the time scale at 0 and scaled time would never
        // reach the end. The small tolerance keeps float rounding from adding one more frame.
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-4f) engine::Loop::Frame();
    }
    static int Searched(const Trophy& t) {
        int n = 0;
        for (int s : t.TrophySearchItems) n += s == Trophy::Searched ? 1 : 0;
        return n;
    }
    BackpackInventory_Item* TrophyCell(int i) { return screen->TrophyItems[size_t(i)].get(); }
    // A finger down and up on a component.
    static void Tap(const engine::Component* c) {
        // Down and up get a frame of their own, so the input is seen as a press and then a release
        // rather than both at once.
        const engine::Vector2 p = content::BagScreenFixture::ScreenPointOf(c);
        engine::Input::InjectTouchDown(0, p);
        engine::Loop::Frame();
        engine::Input::InjectTouchUp(0, p);
        engine::Loop::Frame();
    }
    static void Drag(const engine::Component* from, const engine::Component* to) {
        const engine::Vector2 a = content::BagScreenFixture::ScreenPointOf(from);
        const engine::Vector2 b = content::BagScreenFixture::ScreenPointOf(to);
        engine::Input::InjectTouchDown(0, a);
        engine::Loop::Frame();
        for (int i = 1; i <= 8; ++i) {
            engine::Input::InjectTouchMove(0, a + (b - a) * (float(i) / 8.0f));
            engine::Loop::Frame();
        }
        engine::Input::InjectTouchUp(0, b);
        engine::Loop::Frame();
    }

    content::BagScreenFixture scene;
    BackpackUI* screen = nullptr;
    TrophyManager* budgets = nullptr;
    std::map<int, int> rolls;
};

// ------------------------------------------------------------------ opening, closing and the pause

TEST_F(BagScreenTest, OpenedFromTheHudItPausesShowsNoContainerAndClosesAgain) {
    screen->Open();
    // The pause is taken inside Open itself, before any frame has run.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(screen->state(), State::Opening);
    RunRealSeconds(0.3f);
    EXPECT_EQ(screen->state(), State::Open);
    EXPECT_FALSE(screen->TrophyFrame->activeSelf());
    EXPECT_TRUE(screen->SelfCanvasGroup->interactable);
    EXPECT_EQ(screen->BackpackIndexText->text(), "5格");
    EXPECT_EQ(screen->SafeBoxIndexText->text(), "2格");

    screen->Exit();
    RunRealSeconds(0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the pause goes after 0.1 s
    RunRealSeconds(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    RunRealSeconds(0.3f);
    EXPECT_EQ(screen->state(), State::Closed);
    EXPECT_FALSE(screen->SelfCanvasGroup->gameObject()->activeSelf());
}

TEST_F(BagScreenTest, ClosingNeverResumesTheRaidUnderAnotherPause) {
    engine::GameObject* quitDialog = engine::GameObject::Create("QuitDialog");
    screen->Open();
    // A second holder beside the screen. The time scale goes back to 1 once no holder is left, so
    // the screen's Exit gives up its own hold and the raid stays paused.
    RaidPause::Hold(quitDialog);
    RunRealSeconds(0.3f);
    screen->Exit();
    RunRealSeconds(0.5f);
    EXPECT_EQ(screen->state(), State::Closed);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    RaidPause::Release(quitDialog);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Releasing twice, or a pause never held, changes nothing.
    RaidPause::Hold(quitDialog);
    // The screen let go when it closed, so this release finds nothing of its own and must not take
    // the dialog's hold.
    RaidPause::Release(screen);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // A holder that is gone holds nothing once the next pause is taken or released.
    engine::DestroyImmediate(quitDialog);
    RaidPause::Release(screen);
    // A full round of taking and releasing: had the destroyed dialog still counted, the time scale
    // would stay at 0.
    screen->Open();
    screen->Exit();
    RunRealSeconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BagScreenTest, ReopeningWhileItClosesKeepsItOpenAndPaused) {
    // The two moments lie on either side of the pause's release 0.1 s after Exit. At 0.05 s the
    // release is still pending and must not fire after the reopening; at 0.2 s it has happened and
    // the pause must be taken again.
    for (float into : {0.05f, 0.2f}) {
        SCOPED_TRACE(into);
        Trophy* t = Crate();
        t->OnOpen();
        RunRealSeconds(0.3f);
        screen->Exit();
        RunRealSeconds(into);
        t->OnOpen();
        RunRealSeconds(1.0f);
        EXPECT_EQ(screen->state(), State::Open);
        EXPECT_TRUE(screen->SelfCanvasGroup->gameObject()->activeSelf());
        EXPECT_EQ(screen->SelfCanvasGroup->alpha, 1.0f);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(t->IsOpen());
        EXPECT_TRUE(screen->TrophyFrame->activeSelf());
        screen->Exit();
        RunRealSeconds(0.5f);
        EXPECT_FALSE(t->IsOpen());
    }
}

// ------------------------------------------------------------------ searching

TEST_F(BagScreenTest, TheCellsAreSearchedOneAfterAnotherAndTheAdvertCellWaits) {
    Trophy* t = Crate(3);
    t->OnOpen();
    ASSERT_EQ(t->TrophyItems.size(), 4u);
    EXPECT_TRUE(budgets->IsSetUp());
    // 0.25 s of fading, then one search every 0.3 s, each lasting 1 s: done at 1.25, 1.55 and 1.85 s.
    RunRealSeconds(1.2f);
    // The checks fall between the finishing times: 1.2 s before the first, then 1.4, 1.7 and 2.0
    // s, each after one more search has ended.
    EXPECT_EQ(Searched(*t), 0);
    RunRealSeconds(0.2f);
    EXPECT_EQ(Searched(*t), 1);
    RunRealSeconds(0.3f);
    EXPECT_EQ(Searched(*t), 2);
    RunRealSeconds(0.3f);
    EXPECT_EQ(Searched(*t), 3);
    // Had the advert cell been queued as a fourth search, it would have started at 1.15 s and
    // ended at 2.15 s; at 3.0 s it is still locked.
    RunRealSeconds(1.0f);
    EXPECT_EQ(t->CellState(3), Trophy::AdvertLocked);
    EXPECT_TRUE(TrophyCell(3)->ADImage->gameObject()->activeSelf());
    EXPECT_FALSE(TrophyCell(3)->NoTrophyImage->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(t->TrophyItems[size_t(i)]->IsEmpty());
        EXPECT_TRUE(TrophyCell(i)->IconImage->gameObject()->activeSelf());
    }
}

TEST_F(BagScreenTest, ClosingStopsTheSearchAndReopeningFinishesItWithoutRollingTwice) {
    Trophy* t = Crate(3);
    t->OnOpen();
    // The searches started at about 0.25, 0.55 and 0.85 s, so at 0.9 s the oldest has run 0.65 s
    // of its second.
    RunRealSeconds(0.25f + 0.65f);  // three searches under way, none done
    EXPECT_EQ(Searched(*t), 0);
    screen->Exit();
    RunRealSeconds(0.5f);
    EXPECT_EQ(Searched(*t), 0);
    // With the screen closed nothing goes on searching.
    RunRealSeconds(2.0f);
    EXPECT_EQ(Searched(*t), 0);

    t->OnOpen();
    // The fade, the two gaps of 0.3 s before the third search, and a full second with 0.1 s to
    // spare: enough for searches that begin again from nothing.
    RunRealSeconds(0.25f + 0.6f + 1.1f);
    EXPECT_EQ(Searched(*t), 3);
    // Opened once more: the searched cells keep their items, nothing is rolled again.
    const InventoryCell first = t->TrophyItems[0];
    screen->Exit();
    RunRealSeconds(0.5f);
    t->OnOpen();
    RunRealSeconds(2.5f);
    EXPECT_EQ(t->TrophyItems[0], first);
    // The whole map is compared, so a second roll of a cell fails and so does a roll of the advert
    // cell, index 3.
    EXPECT_EQ(rolls, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
}

TEST_F(BagScreenTest, ARedrawDuringASearchKeepsItRunning) {
    Trophy* t = Crate(1);
    t->OnOpen();
    RunRealSeconds(0.3f);
    ASSERT_TRUE(TrophyCell(0)->IsSearching());
    // A move elsewhere redraws every list, the container's too.
    inventory->OnRefreshBackpackEvent.Invoke();
    EXPECT_TRUE(TrophyCell(0)->OnSearchTrophy);
    EXPECT_FALSE(TrophyCell(0)->NoTrophyImage->gameObject()->activeSelf());
    // Asking again for a search that is running must not start a second one, which would end at
    // about 1.3 s, inside the wait below, and count another roll.
    TrophyCell(0)->SearchTrophy();
    RunRealSeconds(1.2f);
    EXPECT_EQ(rolls, (std::map<int, int>{{0, 1}}));
}

// ------------------------------------------------------------------ the advert cell

struct BagAdvertTest : BagScreenTest {
    void SetUp() override {
        BagScreenTest::SetUp();
        // Set before the manager is made, since the advert path is taken on Android; on the Linux
        // player the cell opens without an advert.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // The raw pointer is for the test's use; ownership goes to AdvertSdk on the next line, so
        // it is valid while that instance stays set and is not deleted here.
        sdk = new engine::ManualAdvertSdk;
        engine::AdvertSdk::SetInstance(std::unique_ptr<engine::AdvertSdk>(sdk));
        auto* ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
        ads->AppId = "app-1";
        ads->Auto_rewardvideo = "reward-1";
        ADManager::Show(ads, [] {});
        // The test gives the answers itself: the initialisation here and the reward in Reward().
        sdk->CompleteInit(true);
    }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        BagScreenTest::TearDown();
    }
    // The container open with its normal cells searched.
    Trophy* Opened() {
        // One normal cell, searched by 1.25 s, which leaves the advert cell at index 1.
        Trophy* t = Crate(1);
        t->OnOpen();
        RunRealSeconds(1.5f);
        return t;
    }
    void Reward() {
        sdk->rewarded.Invoke("reward-1");
        RunRealSeconds(0.2f);
    }
    engine::ManualAdvertSdk* sdk = nullptr;
};

TEST_F(BagAdvertTest, TheAdvertCellOpensOnceItsRewardComes) {
    Trophy* t = Opened();
    TrophyCell(1)->OnPointerClick();
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1);
    EXPECT_EQ(t->CellState(1), Trophy::AdvertLocked);
    Reward();
    // The reward starts a search of about a second, so the item is there after this wait and not
    // at once.
    RunRealSeconds(1.1f);
    EXPECT_EQ(t->CellState(1), Trophy::Searched);
    EXPECT_FALSE(t->TrophyItems[1]->IsEmpty());
    EXPECT_EQ(t->TrophyItems[1]->ItemData->Quality, ItemQuality::Rare);
    // A repeated answer pays nothing more.
    Reward();
    RunRealSeconds(1.1f);
    EXPECT_EQ(rolls[1], 1);
}

TEST_F(BagAdvertTest, AnAnswerAfterTheScreenClosedOrForAnotherContainerOpensNothing) {
    Trophy* first = Opened();
    TrophyCell(1)->OnPointerClick();
    screen->Exit();
    RunRealSeconds(0.5f);
    Reward();
    RunRealSeconds(1.1f);
    EXPECT_EQ(first->CellState(1), Trophy::AdvertLocked);

    // Asked for in one container, answered while another is open.
    first->OnOpen();
    RunRealSeconds(0.5f);
    TrophyCell(1)->OnPointerClick();
    screen->Exit();
    RunRealSeconds(0.5f);
    // The advert was asked for from the first container's cell, but the second is open when the
    // answer comes; it must unlock neither.
    Trophy* second = Opened();
    Reward();
    RunRealSeconds(1.1f);
    EXPECT_EQ(first->CellState(1), Trophy::AdvertLocked);
    EXPECT_EQ(second->CellState(1), Trophy::AdvertLocked);
    // Since the counts of both containers share one map, a missing key 1 shows that neither rolled
    // its advert cell.
    EXPECT_TRUE(rolls.count(1) == 0);
}

TEST_F(BagAdvertTest, ClosingWhileAPaidCellIsSearchedKeepsWhatTheAdvertPaidFor) {
    Trophy* t = Opened();
    TrophyCell(1)->OnPointerClick();
    Reward();
    ASSERT_TRUE(TrophyCell(1)->IsSearching());
    // An ordinary cell's search is dropped on closing and has to be done again later; a paid one
    // is finished instead, so the reward is not lost.
    screen->Exit();
    RunRealSeconds(0.5f);
    // The advert was watched: the cell is not locked behind a second one.
    EXPECT_EQ(t->CellState(1), Trophy::Searched);
    EXPECT_FALSE(t->TrophyItems[1]->IsEmpty());
    EXPECT_EQ(rolls[1], 1);
    t->OnOpen();
    RunRealSeconds(1.5f);
    EXPECT_FALSE(TrophyCell(1)->ADImage->gameObject()->activeSelf());
    EXPECT_EQ(rolls[1], 1);
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 1);
}

TEST_F(BagAdvertTest, OffAndroidTheAdvertCellOpensAtOnce) {
    // Overrides the platform from SetUp; the SDK is still initialised, so it is the platform alone
    // that decides.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Trophy* t = Opened();
    TrophyCell(1)->OnPointerClick();
    EXPECT_EQ(sdk->CountOf("ShowAutoAd"), 0);
    RunRealSeconds(1.1f);
    EXPECT_EQ(t->CellState(1), Trophy::Searched);
}

// ------------------------------------------------------------------ pointer paths

TEST_F(BagScreenTest, DraggingAndDoubleClickingMoveItemsAndAClickOpensThePanel) {
    Trophy* t = Crate(1);
    t->OnOpen();
    RunRealSeconds(1.5f);
    ASSERT_FALSE(t->TrophyItems[0]->IsEmpty());
    const InventoryCell found = t->TrophyItems[0];

    // A click on a found cell: the item panel, for a container cell of the raid.
    Tap(TrophyCell(0));
    RunRealSeconds(0.4f);
    DesUI* panel = DesUI::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_Item, found);
    EXPECT_EQ(panel->_InventoryIndex, DesUI::TrophyCode);
    EXPECT_TRUE(panel->_IsGame);
    EXPECT_TRUE(panel->_IsSafeBox);
    panel->Exit();
    RunRealSeconds(0.4f);

    // Dragged onto the third backpack cell.
    Drag(TrophyCell(0), screen->BackpackItems[2].get());
    EXPECT_EQ(inventory->BackpackItems[2], found);
    EXPECT_TRUE(t->TrophyItems[0]->IsEmpty());
    EXPECT_FALSE(screen->TargetImage->gameObject()->activeSelf());

    // A worn helmet cannot be dragged away.
    const InventoryCell helmetCell = inventory->ArmorItems[0];
    // Backpack cell 4 is empty, so the refusal comes from the worn helmet and not from the place
    // it is dropped on.
    Drag(screen->ArmorItems[0].get(), screen->BackpackItems[4].get());
    EXPECT_EQ(inventory->ArmorItems[0], helmetCell);
    EXPECT_TRUE(screen->ArmorItems[0]->NoSelect->activeSelf());

    // A double click on the gun slot: into the first empty backpack cell.
    const InventoryCell gun = inventory->WeaponItems[0];
    // The point is taken once and both taps land on it in consecutive frames, close enough to
    // count as a double click.
    const engine::Vector2 p = content::BagScreenFixture::ScreenPointOf(screen->WeaponItems[0].get());
    for (int i = 0; i < 2; ++i) {
        engine::Input::InjectTouchDown(0, p);
        engine::Loop::Frame();
        engine::Input::InjectTouchUp(0, p);
        engine::Loop::Frame();
    }
    RunRealSeconds(0.1f);
    // The found item went to cell 2, so cell 0 is still the first empty one.
    EXPECT_EQ(inventory->BackpackItems[0], gun);
    EXPECT_TRUE(inventory->WeaponItems[0]->IsEmpty());
    EXPECT_EQ(Saves(), 0);
}

}  // namespace
