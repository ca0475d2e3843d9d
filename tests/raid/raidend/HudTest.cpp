// The HUD panel on its own: the countdown read from the launch, shown and ending the raid; the kill feed
// with its windows, tints and recycled entries.
#include <gtest/gtest.h>

#include "../inventory/InventoryFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"
#include "raid/ui/game/KillUI_Item.hpp"

namespace {

// Builds the HUD panel by hand with only the parts it writes to, beside an inventory and a
// game-over screen, and drives it by running frames. Stored values such as the raid time are read
// when the panel starts, so tests save them before calling Hud(). After that the countdown runs on
// scaled game time, while kills are reported through OnKill and shown by reordering and
// recolouring a fixed set of entries. The pointers to the panel, screen and inventory are replaced
// by each call to Hud().
struct HudTest : InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(200, 200, 50, false);
        auto map = std::make_unique<MapInfo>();
        map->SetTitle("Test Town");
        // The map is found by this index: the first test stores the same 3 as the chosen world,
        // and 900 is then its default time.
        map->WorldIndex = 3;
        map->GameOverTime = 900;
        library->Add(Add(std::move(map), "MapInfo", "Test Town"));
    }
    // The panel with its countdown text, three feed entries under one parent and the counter; started.
    GameFunctionUI* Hud() {
        inv = StartInventory(true);
        {
            // Texts, entries and screen are all wired inside the scope, so the panel finds them
            // when the frame below starts it.
            engine::BuildScope scope;
            engine::GameObject* go = engine::ui::CreateUIObject("HUD");
            hud = go->AddComponent<GameFunctionUI>();
            hud->TimeText = engine::ui::CreateUIObject("Time", go->transform())->AddComponent<engine::ui::Text>();
            hud->KillText = engine::ui::CreateUIObject("Kills", go->transform())->AddComponent<engine::ui::Text>();
            engine::GameObject* feed = engine::ui::CreateUIObject("Feed", go->transform());
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* entry = engine::ui::CreateUIObject("Entry " + std::to_string(i), feed->transform());
                auto* item = entry->AddComponent<KillUI_Item>();
                item->Icon = engine::ui::CreateUIObject("Icon", entry->transform())->AddComponent<engine::ui::Image>();
                item->Title = engine::ui::CreateUIObject("Title", entry->transform())->AddComponent<engine::ui::Image>();
                item->IconTransform = engine::ui::RectOf(item->Icon->gameObject());
                hud->killUI_Items.emplace_back(item);
            }
            // The countdown needs this screen, since reaching zero ends the raid through it.
            screen = engine::GameObject::Create("End")->AddComponent<GameOverUI>();
        }
        engine::Loop::Frame();
        return hud;
    }
    std::string Time() const { return hud->TimeText->text(); }
    bool TimeIsRed() const { return hud->TimeText->color == engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
    // Frames are counted at 60 per second. The half rounds to the nearest whole frame, since a
    // product such as 2.1 * 60 can land just under 126 and would be cut to 125.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }

    InventoryManager* inv = nullptr;
    GameFunctionUI* hud = nullptr;
    GameOverUI* screen = nullptr;
};

TEST_F(HudTest, TheStoredRaidTimeIsReadKeptInRangeOrTakenFromTheMap) {
    struct Case {
        const char* name;
        // Keeps a missing key apart from a stored 0, although both lead to the map's time.
        bool stored;
        int32_t value;
        int difficulty;
        // Stored times are held between 60 and 3599, the last value the clock can show as 59:59.
        // Without a usable one the map's 900 s apply, less 120 for each step of difficulty: 900 -
        // 2 * 120 = 660.
        int expected;
    } cases[] = {
        {"as stored", true, 600, 0, 600},
        {"too short", true, 5, 0, 60},
        {"past the clock", true, 99999, 0, 3599},
        {"absent: the map's time", false, 0, 0, 900},
        {"not positive: the map's time less 120 s a step", true, 0, 2, 660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key outlives a case, so it is deleted first; otherwise the absent case would read
        // the value of the one before.
        engine::KeyValueSave::DeleteKey("GameOverTime");
        if (c.stored) engine::KeyValueSave::Save("GameOverTime", c.value);
        engine::KeyValueSave::Save("WorldIndex", int32_t(3));
        engine::KeyValueSave::Save("DifficultyIndex", int32_t(c.difficulty));
        Hud();
        EXPECT_EQ(hud->GameOverTime, c.expected);
        // All three objects go, and a frame runs to complete the removal, so the next case starts
        // with a single panel, screen and inventory.
        engine::Destroy(hud->gameObject());
        engine::Destroy(screen->gameObject());
        engine::Destroy(inv->gameObject());
        engine::Loop::Frame();
    }
}

TEST_F(HudTest, TheCountdownShowsMinutesTurnsRedAndEndsTheRaidOnceAtZero) {
    engine::KeyValueSave::Save("GameOverTime", int32_t(600));
    Hud();
    EXPECT_EQ(Time(), "10:00");
    EXPECT_FALSE(TimeIsRed());
    Seconds(480.0f);
    // Two minutes exactly is still in the normal colour; red begins one second later, at 119.
    EXPECT_EQ(Time(), "02:00");
    EXPECT_FALSE(TimeIsRed());
    Seconds(1.0f);
    EXPECT_EQ(Time(), "01:59");
    EXPECT_TRUE(TimeIsRed());

    engine::Time::SetTimeScale(0.0f);
    // Ten seconds of frames with the time scale at zero, far more than the clock needs to show a
    // change.
    engine::Loop::RunFrames(600);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Time(), "01:59") << "a paused raid keeps its time";

    Seconds(119.0f);
    EXPECT_EQ(Time(), "00:00");
    // -1 marks a finished countdown, which keeps it apart from a clock that is just showing 0.
    EXPECT_EQ(hud->GameOverTime, -1);
    EXPECT_EQ(GameOverUI::CurrentEnd(), RaidEnd::Failed);
    Seconds(3.0f);
    EXPECT_EQ(Time(), "00:00") << "a stopped countdown stays stopped";
    // 3599 = 59 * 60 + 59. One more second makes 60 minutes, which wraps to 00, and this is why
    // the raid time is capped at 3599.
    EXPECT_EQ(GameFunctionUI::ClockText(3599), "59:59");
    EXPECT_EQ(GameFunctionUI::ClockText(3600), "00:00") << "minutes wrap at 60";
}

TEST_F(HudTest, FiveKillsInAWindowShowTheCounterAndALateKillStartsANewWindow) {
    Hud();
    // The kills come 0.4 s apart, so the fifth follows 1.6 s after the first and still falls in
    // the same window.
    for (int i = 0; i < 4; ++i) {
        hud->OnKill(EnemyTier::Regular);
        Seconds(0.4f);
    }
    EXPECT_FALSE(hud->KillText->gameObject()->activeSelf()) << "four kills show no counter";
    hud->OnKill(EnemyTier::Regular);
    EXPECT_TRUE(hud->KillText->gameObject()->activeSelf());
    EXPECT_EQ(hud->KillText->text(), "X5");
    // AllKill counts the whole raid, while killQuantity counts the open window. The late kill
    // below shows the difference: 6 against 1.
    EXPECT_EQ(hud->AllKill, 5);

    Seconds(2.1f);
    EXPECT_FALSE(hud->KillText->gameObject()->activeSelf()) << "the window closed";
    for (const auto& item : hud->killUI_Items) EXPECT_FALSE(item->gameObject()->activeSelf());
    hud->OnKill(EnemyTier::Regular);
    EXPECT_EQ(hud->killQuantity, 1);
    EXPECT_EQ(hud->AllKill, 6);
}

TEST_F(HudTest, TheNewestKillStandsFirstInItsTierColourAndTheOldestEntryIsReused) {
    Hud();
    // The display order is the order of the children under this parent, which changes with each
    // kill; the killUI_Items list does not tell which entry is newest.
    engine::Transform* feed = hud->killUI_Items[0]->transform()->parent();
    // Three kills use up the three entries, so the next one has to recycle.
    hud->OnKill(EnemyTier::Regular);
    hud->OnKill(EnemyTier::Elite);
    hud->OnKill(EnemyTier::Boss);
    Seconds(0.2f);
    // Child 0 is the boss kill, the last one reported, and both its title and its icon carry the
    // boss tint.
    KillUI_Item* first = feed->GetChild(0)->gameObject()->GetComponent<KillUI_Item>();
    EXPECT_EQ(first->Title->color, engine::Color(0.8207547f, 0.236476f, 0.1742168f, 1.0f));
    EXPECT_EQ(first->Icon->color, engine::Color(0.8207547f, 0.236476f, 0.1742168f, 1.0f));
    for (int i = 1; i < feed->childCount(); ++i)
        EXPECT_EQ(feed->GetChild(i)->gameObject()->GetComponent<KillUI_Item>()->Title->color.a, 0.0f)
            << "older titles are cleared";

    // A fourth kill takes the entry standing last: the oldest (the regular one).
    KillUI_Item* oldest = feed->GetChild(feed->childCount() - 1)->gameObject()->GetComponent<KillUI_Item>();
    hud->OnKill(EnemyTier::Regular);
    EXPECT_EQ(feed->GetChild(0)->gameObject()->GetComponent<KillUI_Item>(), oldest);
    // Long enough for the icon's drop to finish before its resting position is checked.
    Seconds(0.4f);
    // The recycled title had been cleared to zero alpha, so white also proves that it was made
    // visible again.
    EXPECT_EQ(oldest->Title->color, engine::Color::white());
    EXPECT_EQ(oldest->IconTransform->anchoredPosition().y, 0.0f) << "the icon dropped into place";
}

}  // namespace
