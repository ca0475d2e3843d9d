// Every way a raid ends, played in the shipped town map and read back from the key-value file once the
// camp is up again: evacuated (gain, guns worn by difficulty, saved), failed (the carried lists emptied,
// the safe box kept), abandoned (the fee refunded, nothing else kept); and the races between them: two
// ends in one frame, a death under the quit dialog, a revive reward that comes too late.
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameRun.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/sdk/ManualAdvertSdk.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Common.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/trophy/SearchHud.hpp"
#include "raid/ui/game/EvacuationPoint.hpp"
#include "raid/ui/game/ExitUI.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"
#include "raid/ui/game/KillUI_Item.hpp"
#include "raid/ui/game/MedicineSelectButton.hpp"
#include "raid/inventory/ui/CostPanel.hpp"
#include "raid/ui/game/UIGame.hpp"
#include "raid/ui/game/WeaponSelectButton.hpp"

namespace {

constexpr int kTownScene = 2;
// Reward() sends this same placement with both the rewarded and the closed event.
constexpr const char* kPlacement = "b6470001reward";

// Each test launches a raid from the camp, ends it in one or more ways, and most then leave to the
// camp and compare the saved file with what Launch() noted. The player, screen, hud and dialog
// pointers are borrowed from the raid scene, so they are not to be used after LeaveToCamp(); the
// tests ask for the inventory manager again there. The class hides the global enum of the same
// name, which is why the tests write ::RaidEnd for the kind of end.
class RaidEnd : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        // The advert answers come from the test (the engine's reset puts the local stand-in back).
        sdk = new engine::ManualAdvertSdk;
        // SetInstance takes ownership, so sdk is only a borrowed pointer for driving the answers
        // and must not be deleted here.
        engine::AdvertSdk::SetInstance(std::unique_ptr<engine::AdvertSdk>(sdk));
    }

    // The camp's inventory before launch: both guns at `gunHealth`, a found-free item in the safe box and
    // one in the backpack; the coins as they are. Then the town at `difficulty`, played until it is live.
    void Launch(int difficulty, int gunHealth = 50) {
        // ASSERT_* needs a function that returns void, so the results go into the fixture's
        // members instead of a return value.
        InventoryManager* camp = InventoryManager::Instance();
        ASSERT_NE(camp, nullptr);
        for (int slot = 0; slot < 2; ++slot)
            if (!camp->WeaponItems[size_t(slot)]->IsEmpty()) camp->WeaponItems[size_t(slot)]->Health = gunHealth;
        const InventoryItem* common = nullptr;
        // A non-stackable item keeps the arithmetic plain: each Put() takes a cell of its own with
        // quantity 1, which the tests later look for under the same title.
        for (InventoryItem_Common* item : InventoryManager::Data()->GetAllOfType<InventoryItem_Common>())
            if (!item->IsStackable()) {
                common = item;
                break;
            }
        ASSERT_NE(common, nullptr);
        commonTitle = common->title();
        Put(camp->SafeBoxItems, common);
        Put(camp->BackpackItems, common);
        // No fee is taken on this path, so a refund shows as coins above this number and every
        // other end leaves it unchanged.
        coinsAtLaunch = camp->Cost;
        // Noted after the health was set above, so these are the values that wear is measured
        // against.
        launchGuns = Guns(*camp);

        StoreRaidLaunch(0, difficulty, 900);
        Enter(kTownScene);
        // The frame limit turns a raid that never starts into a failed assertion instead of a
        // hang; the yield gives other threads a chance to run between the frames.
        for (int frame = 0; frame < 5'000'000 && !GameController::IsGameActive(); ++frame) {
            std::this_thread::yield();
            engine::Loop::Frame();
        }
        ASSERT_TRUE(GameController::IsGameActive());
        player = CharacterBehaviour::GetBehaviour();
        ASSERT_NE(player, nullptr);
        // The town's enemies must not end the raid before the test does.
        player->MakeInvulnerable(100000.0f);
        engine::Loop::RunFrames(90);  // the arrival frame goes
        screen = GameOverUI::Instance();
        hud = GameFunctionUI::Instance();
        dialog = engine::FindObjectOfType<ExitUI>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(dialog, nullptr);
    }
    // Fills the first empty cell, or appends one when the list is full. The loop takes the cell by
    // reference because the fresh cell has to replace the one in the list, not a local copy.
    static void Put(InventoryList& list, const InventoryItem* item) {
        for (InventoryCell& cell : list)
            if (cell->IsEmpty()) {
                cell = NewCell();
                cell->ItemData = item;
                cell->Quantity = 1;
                return;
            }
        list.push_back(NewCell());
        list.back()->ItemData = item;
        list.back()->Quantity = 1;
    }
    // An empty slot reads -1, which keeps it apart from a gun worn down to 0; the wear checks skip
    // slots below 0.
    static std::vector<int> Guns(const InventoryManager& inventory) {
        std::vector<int> out;
        for (int slot = 0; slot < 2; ++slot) {
            const InventoryCell& cell = inventory.WeaponItems[size_t(slot)];
            out.push_back(cell->IsEmpty() ? -1 : cell->Health);
        }
        return out;
    }
    // Launch() made the player invulnerable for the whole test, so that has to be lifted first or
    // the hit would not land.
    void Kill() {
        player->MakeInvulnerable(0.0f);
        ASSERT_TRUE(player->TakeDamage(1e6f));
    }
    // Real seconds of frames (the end screens run in real time).
    static void Real(float seconds) {
        // Waits on the real clock because the end screens and the quit dialog set the time scale
        // to 0. The small tolerance keeps float rounding from adding one more frame.
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-4f) engine::Loop::Frame();
    }
    // Presses the end screen's exit once its opening is over, twice, and runs into the camp.
    void LeaveToCamp() {
        // The end screen needs this wait before its exit is pressed. The second press must not
        // settle the end again, and the two frames let the scene change happen.
        Real(1.2f);
        screen->ExitButton->Press();
        screen->ExitButton->Press();  // a second finger
        engine::Loop::Frame();
        engine::Loop::Frame();
        ASSERT_EQ(Active()->name(), "Camp");
    }
    // The stored records of `list` in the key-value file.
    static nlohmann::json Stored(const char* list) {
        // Reads the file itself, so the checks see what was saved and not what is in memory.
        // Parsing with exceptions off gives a non-object on bad or absent input, which ends as an
        // empty array; a count of 0 therefore covers both an empty list and one that was never
        // stored.
        std::ifstream in(engine::KeyValueSave::FilePath());
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        return file.is_object() && file.contains(list) ? file[list] : nlohmann::json::array();
    }
    // Sums the quantities over all records with the title, so an item split over several cells is
    // counted whole.
    static int Count(const char* list, const std::string& title) {
        int n = 0;
        for (const auto& record : Stored(list))
            if (record.value("ItemName", std::string()) == title) n += record.value("Quantity", 0);
        return n;
    }
    // Counts the records that name an item; cells saved without a name are empty ones.
    static int Filled(const char* list) {
        int n = 0;
        for (const auto& record : Stored(list))
            if (!record.value("ItemName", std::string()).empty()) ++n;
        return n;
    }
    // The default of -1 tells coins that were never stored from a stored 0.
    static int StoredCoins() { return engine::KeyValueSave::Load<int32_t>("Cost", -1); }
    // The fee grows in step with the difficulty: at 2 it is twice the map's DifficultyCost, at 0
    // nothing. It gives -1 when no map has world index 0.
    static int Fee(int difficulty) {
        for (const MapInfo* map : InventoryManager::Data()->GetAllOfType<MapInfo>())
            if (map->WorldIndex == 0) return map->DifficultyCost * difficulty;
        return -1;
    }
    // The advert's first press initialises the service; a second one shows the advert.
    void AskRevive() {
        screen->ReviveButton->Press();
        sdk->CompleteInit(true);
        screen->ReviveButton->Press();
    }
    // Kept apart from AskRevive() so that a test can put a death, a revive or an exit between the
    // request and its reward.
    void Reward() {
        sdk->rewarded.Invoke(kPlacement);
        sdk->closed.Invoke(kPlacement);
    }

    engine::ManualAdvertSdk* sdk = nullptr;
    CharacterBehaviour* player = nullptr;
    GameOverUI* screen = nullptr;
    GameFunctionUI* hud = nullptr;
    ExitUI* dialog = nullptr;
    std::string commonTitle;
    int coinsAtLaunch = 0;
    // Gun health by slot as Guns() gives it, -1 for an empty slot.
    std::vector<int> launchGuns;
};

TEST_F(RaidEnd, HoldingAZoneEvacuatesWearsTheGunsByDifficultyAndSavesWhatIsCarried) {
    // Health 12 is below the wear of 20 at this difficulty, so the result must stop at 0 and not
    // go negative.
    Launch(2, 12);
    EvacuationPoint* zone = engine::FindObjectOfType<EvacuationPoint>();
    ASSERT_NE(zone, nullptr);
    player->SetPosition(zone->transform()->position());
    // Frames are counted at 60 a second. This stops one second short of the hold; the 90 frames
    // further down add 1.5 s and so end half a second past it.
    engine::Loop::RunFrames(int((zone->EvacuationTime - 1.0f) * 60.0f));
    EXPECT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::None) << "not before the hold is done";
    EXPECT_GT(zone->TriggerIndex, 0);
    engine::Loop::RunFrames(90);
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Evacuated);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the end pauses the raid at once";
    EXPECT_EQ(screen->Title->text(), "撤离成功");
    // rfind with position 0 tests for a prefix: the amount after it is left open.
    EXPECT_EQ(screen->Earnings->text().rfind("收益：", 0), 0u);
    EXPECT_FALSE(screen->ReviveButton->gameObject()->activeSelf());

    LeaveToCamp();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    const std::vector<int> after = Guns(*InventoryManager::Instance());
    for (size_t slot = 0; slot < 2; ++slot)
        if (launchGuns[slot] >= 0) EXPECT_EQ(after[slot], 0) << "12 points less 20 at difficulty 2";
    EXPECT_EQ(Count("BackpackItems", commonTitle), 1) << "what was carried is kept";
    EXPECT_EQ(Count("SafeBoxItems", commonTitle), 1);
}

TEST_F(RaidEnd, AnEvacuationBringsTheRoundsLoadedInTheGunsHomeInTheBackpack) {
    InventoryManager* camp = InventoryManager::Instance();
    ASSERT_NE(camp, nullptr);
    const auto* gun = dynamic_cast<const InventoryItem_Weapon*>(camp->WeaponItems[0]->ItemData);
    ASSERT_NE(gun, nullptr);
    const InventoryItem* ammo = InventoryManager::Data()->GetByTitle<InventoryItem_Ammo>(gun->Ammo);
    ASSERT_NE(ammo, nullptr);
    // The last cell is taken before Launch(), whose Put() only fills empty cells and so leaves the
    // ammo alone.
    camp->BackpackItems.back() = NewCell();
    camp->BackpackItems.back()->ItemData = ammo;
    // Enough to fill the magazine with 5 rounds to spare, unless the stack size is smaller.
    camp->BackpackItems.back()->Quantity = std::min(ammo->StackSize(), gun->MaxCapacity + 5);
    Launch(0);
    InventoryManager* raid = InventoryManager::Instance();
    ASSERT_GT(player->MagazineRounds(0), 0) << "the raid loaded the gun from the backpack";
    // The total takes in both magazines and every backpack cell with this ammo. It has to be taken
    // before the end, which empties the magazines.
    int carried = player->MagazineRounds(0) + player->MagazineRounds(1);
    for (const InventoryCell& cell : raid->BackpackItems)
        if (cell->ItemData == ammo) carried += cell->Quantity;

    // Opened directly, without a zone. The magazine is checked before leaving, because the rounds
    // move when the end opens and not on the way to the camp.
    screen->Open撤离();
    EXPECT_EQ(player->MagazineRounds(0), 0);
    LeaveToCamp();
    EXPECT_EQ(Count("BackpackItems", ammo->title()), carried) << "rounds never fired are not lost";
}

TEST_F(RaidEnd, DeathEmptiesTheCarriedListsOnLeavingAndKeepsTheSafeBox) {
    Launch(1);
    Kill();
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    EXPECT_EQ(screen->Title->text(), "撤离失败");
    EXPECT_TRUE(screen->ReviveButton->gameObject()->activeSelf()) << "the first failed end offers a revive";
    // The minus sign after the label marks a loss, unlike the evacuation's earnings.
    EXPECT_EQ(screen->Earnings->text().rfind("收益：-", 0), 0u);
    // Checked at 0.5 s and again at 1.0 s of real time: the pause must fall between the two.
    Real(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the raid runs on for the first moments";
    Real(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    LeaveToCamp();
    EXPECT_EQ(Filled("WeaponItems"), 0);
    EXPECT_EQ(Filled("ArmorItems"), 0);
    EXPECT_EQ(Filled("BackpackItems"), 0);
    EXPECT_EQ(Count("SafeBoxItems", commonTitle), 1) << "the safe box is kept";
    EXPECT_EQ(StoredCoins(), coinsAtLaunch);
}

TEST_F(RaidEnd, QuittingRefundsTheFeeAndKeepsNothingOfTheRaid) {
    Launch(2);
    // What the raid changed: the backpack emptied in the raid's own lists.
    for (InventoryCell& cell : InventoryManager::Instance()->BackpackItems) cell = NewCell();
    dialog->Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Real(0.3f);
    dialog->确认Button->Press();
    // The second press must neither refund again nor change the end.
    dialog->确认Button->Press();
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Abandoned);
    Real(0.4f);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the dialog's closing does not resume under the end";
    // Read before leaving, so the refund is already saved when the raid is abandoned.
    EXPECT_EQ(StoredCoins(), coinsAtLaunch + Fee(2)) << "the fee comes back once";

    LeaveToCamp();
    EXPECT_EQ(InventoryManager::Instance()->Cost, coinsAtLaunch + Fee(2));
    EXPECT_EQ(Count("BackpackItems", commonTitle), 1) << "the launch's inventory stands";
    EXPECT_EQ(Guns(*InventoryManager::Instance()), launchGuns) << "no wear";
}

TEST_F(RaidEnd, TheFirstOfTwoEndsInOneFrameHolds) {
    Launch(1, 50);
    // No frame runs between these three calls, so the later two meet an end that has only just
    // been set. Kill() still asserts that its hit lands, yet it must not turn the evacuation into
    // a failure.
    screen->Open撤离();
    Kill();
    screen->Open强制退出();
    EXPECT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Evacuated);
    EXPECT_EQ(screen->Title->text(), "撤离成功");
    dialog->Open();
    EXPECT_FALSE(dialog->IsOpen()) << "no quit dialog over an end";

    LeaveToCamp();
    EXPECT_EQ(StoredCoins(), coinsAtLaunch) << "no refund";
    EXPECT_EQ(Count("BackpackItems", commonTitle), 1) << "not emptied";
    // Difficulty 1 wears 15 points: 50 becomes 35, and wear applied twice would leave 20.
    for (size_t slot = 0; slot < 2; ++slot)
        if (launchGuns[slot] >= 0) EXPECT_EQ(Guns(*InventoryManager::Instance())[slot], 35) << "worn once";
}

TEST_F(RaidEnd, ADeathUnderTheQuitDialogClosesItAndItsConfirmDoesNothing) {
    Launch(2);
    dialog->Open();
    Real(0.1f);
    Kill();
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    // Tries both ways to confirm, the button and the handler behind it, with no frame since the
    // death, so the dialog has had no time to finish closing.
    dialog->确认Button->Press();
    dialog->退出();
    EXPECT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    Real(0.4f);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(StoredCoins(), coinsAtLaunch) << "no refund for the dead";
    LeaveToCamp();
    EXPECT_EQ(Filled("BackpackItems"), 0);
}

TEST_F(RaidEnd, ARevivePaysOnceAddsItsSecondsAndALateRewardDoesNothing) {
    Launch(1);
    hud->GameOverTime = 2;  // a time-out soon
    // Three seconds of frames outlast the two left on the countdown, which then rests at -1.
    engine::Loop::RunFrames(3 * 60);
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    EXPECT_EQ(hud->GameOverTime, -1);
    Real(1.2f);
    AskRevive();
    Reward();
    Real(1.2f);
    EXPECT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::None);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(CharacterBehaviour::IsDead());
    // Exactly 120: the -1 of the elapsed countdown must not be carried into the sum.
    EXPECT_EQ(hud->GameOverTime, 120) << "a time-out revived goes on with 120 s";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A second death offers no revive.
    Kill();
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    EXPECT_FALSE(screen->ReviveButton->gameObject()->activeSelf());
    Real(1.2f);
    // The button is hidden now, so both revive handlers are called directly to show that they
    // refuse by themselves.
    screen->广告复活();
    screen->复活();
    Real(0.5f);
    EXPECT_TRUE(CharacterBehaviour::IsDead());
    LeaveToCamp();
    EXPECT_EQ(Filled("BackpackItems"), 0);
}

TEST_F(RaidEnd, ARewardForAnEarlierEndRevivesNothingAndTheSecondsComeOnce) {
    Launch(1);
    Kill();
    Real(1.2f);
    AskRevive();        // the advert is up, its reward still to come
    screen->复活();     // revived meanwhile (the editor's way)
    Real(1.2f);
    ASSERT_FALSE(CharacterBehaviour::IsDead());
    // Read after the first revive has added its seconds, so any further addition would show.
    const int seconds = hud->GameOverTime;

    Kill();
    ASSERT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    Reward();  // the first end's reward arrives under the second end
    Real(1.2f);
    EXPECT_TRUE(CharacterBehaviour::IsDead());
    EXPECT_EQ(GameOverUI::CurrentEnd(), ::RaidEnd::Failed);
    // Equality also needs the countdown to stand still while the end is up.
    EXPECT_EQ(hud->GameOverTime, seconds) << "the revive's seconds come once";
}

TEST_F(RaidEnd, ARewardThatComesAfterTheExitRevivesNothing) {
    Launch(1);
    Kill();
    Real(1.2f);
    AskRevive();
    screen->ExitButton->Press();
    // Sent in the same frame as the exit press, before the scene has changed, so the reward meets
    // a raid that is already being left.
    Reward();
    engine::Loop::Frame();
    engine::Loop::Frame();
    ASSERT_EQ(Active()->name(), "Camp");
    // Gives a late revive time to act in the camp before the checks; the camp itself has no
    // character.
    Real(0.3f);
    EXPECT_EQ(Filled("BackpackItems"), 0) << "the death exit ran";
    EXPECT_EQ(CharacterBehaviour::GetBehaviour(), nullptr);
}

TEST_F(RaidEnd, TheHudsPartsStayApartOnAWideAndATallScreen) {
    Launch(0);
    // Brings up the evacuation bar so that it is measured along with the rest.
    hud->ShowEvacuationProgress(true);
    UIGame* page = engine::FindObjectOfType<UIGame>();
    ASSERT_NE(page, nullptr);
    using engine::ui::RectOf;
    // Where a text sits inside a larger panel, its parent is measured, since the panel is what
    // would cover a neighbour.
    const std::vector<std::pair<const char*, engine::ui::RectTransform*>> parts = {
        {"minimap", RectOf(hud->MiniMap.get())},
        {"countdown", RectOf(hud->TimeText->transform()->parent())},
        {"found value", RectOf(hud->_CostPanel.get())},
        {"coins", RectOf(page->coinsText->transform()->parent())},
        {"kill feed", RectOf(hud->killUI_Items.front()->transform()->parent())},
        {"kill counter", RectOf(hud->KillText.get())},
        {"evacuation bar", RectOf(hud->EvacuationProgress.get())},
        {"gun button 1", RectOf(hud->WeaponSelectButtons[0].get())},
        {"gun button 2", RectOf(hud->WeaponSelectButtons[1].get())},
        {"medicine button", RectOf(hud->_MedicineSelectButton.get())},
        {"bag button", RectOf(page->BackpackButton.get())},
        {"reload button", RectOf(page->ReloadButton.get())},
        {"interaction button", RectOf(SearchHud::Instance()->InteractionButton.get())},
    };
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        engine::Screen::SetSize(w, h);
        // Lets the layout follow the new size before the rectangles are read.
        engine::Loop::RunFrames(2);
        // Starting j after i compares each pair once and never a part with itself: 13 parts make
        // 78 pairs per screen size.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second->worldRect().Overlaps(parts[j].second->worldRect()))
                    << parts[i].first << " and " << parts[j].first << " on " << w << "x" << h;
    }
}

TEST_F(RaidEnd, KillsReachTheFeedAndTheDeadCannotUseTheHud) {
    Launch(0);
    hud->OnKill(EnemyTier::Elite);
    EXPECT_EQ(hud->AllKill, 1);
    Kill();
    const int gun = player->GunIndex;
    player->StartOnHealth();
    EXPECT_FALSE(player->OnHealth);
    // 1 - gun is the other of the two slots, 0 for 1 and 1 for 0, so a switch that went through
    // would change GunIndex.
    hud->WeaponSelectButtons[size_t(1 - gun)]->SelectSelf();
    EXPECT_EQ(player->GunIndex, gun) << "no gun switch for the dead";
    EXPECT_FALSE(hud->InputGroup->interactable) << "the HUD takes no input under an end";
}

}  // namespace
