// The difficulty balance: the raid difficulty index picks a preset by its thresholds; without presets,
// or with the difficulty ignored, the default preset holds; the statics start clean for the next raid.
#include <functional>
#include <memory>

#include "EngineTest.hpp"
#include "TestRoom.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/balance/BalanceDebugText.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

// Boots a BalanceController over a database made in the test, feeds it an index through the static
// UpdateDifficulty and reads the outcome back through the other statics. The room is installed in
// SetUp, ahead of any Boot. Boot must run before UpdateDifficulty for the presets to count, and
// the controller gets a raw pointer, so the fixture keeps the database alive as a member. In the
// preset rows the last number is the threshold compared with the index.
struct BalanceTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        room.Install();
    }
    BalanceController* Boot(std::vector<DifficultySettings> presets, bool ignore = false) {
        database = std::make_unique<BalanceDatabase>();
        database->difficultyPresets = std::move(presets);
        database->ignoreDifficulty = ignore;
        auto* balance = engine::GameObject::Create("boot")->AddComponent<BalanceController>();
        balance->Init(database.get());
        return balance;
    }
    std::unique_ptr<BalanceDatabase> database;
    enemy_test::TestRoom room;
};

// Sorted by threshold the rows become normal 1, hard 2, nightmare 3, and the pick is the first
// threshold strictly greater than the index. Index 1 is not below 1 but is below 2, so it gives
// hard. Index 7 has no threshold above it and falls back to the last preset, and -1 lies below
// them all and gives normal.
TEST_F(BalanceTest, TheIndexPicksTheFirstPresetWhoseThresholdLiesAboveIt) {
    // Given out of order: the thresholds sort them.
    Boot({{"hard", 2, 2, 1, 2}, {"nightmare", 3, 3, 1, 3}, {"normal", 1, 1, 1, 1}});
    const struct {
        int index;
        const char* preset;
    } cases[] = {{0, "normal"}, {1, "hard"}, {2, "nightmare"}, {7, "nightmare"}, {-1, "normal"}};
    for (const auto& c : cases) {
        BalanceController::UpdateDifficulty(false, c.index);
        EXPECT_EQ(BalanceController::CurrentDifficulty().note, c.preset) << "index " << c.index;
        // The index is stored as it was given: -1 and 7 come back unclamped even though the preset
        // choice stops at either end.
        EXPECT_EQ(BalanceController::UpgradesDifference(), c.index);
    }
}

// Both first and second have threshold 1, and index 0 lies below both, so only their order
// decides. A sort that does not keep equal elements in place could let second win.
TEST_F(BalanceTest, EqualThresholdsKeepTheirOrder) {
    Boot({{"first", 1, 1, 1, 1}, {"second", 2, 2, 2, 1}, {"last", 3, 3, 3, 5}});
    BalanceController::UpdateDifficulty(false, 0);
    EXPECT_EQ(BalanceController::CurrentDifficulty().note, "first");
}

TEST_F(BalanceTest, WithoutPresetsLevelDataOrWithTheDifficultyIgnoredTheDefaultHolds) {
    const std::vector<DifficultySettings> hard{{"hard", 2, 2, 2, 1}};
    const struct {
        const char* why;
        std::vector<DifficultySettings> presets;
        bool ignore, hasLevel;
    } cases[] = {{"no presets", {}, false, true}, {"ignored", hard, true, true}, {"no level", hard, false, false}};
    for (const auto& c : cases) {
        // Each case starts from a reset loop with its own room. The reset comes before Boot,
        // because Boot frees the previous case's database when it assigns the new one.
        engine::Loop::Reset();
        enemy_test::TestRoom level;
        level.hasLevel = c.hasLevel;
        // The room asks for 3 upgrades, so a power requirement of 1 below shows that the default
        // was used and not a figure worked out from the level.
        level.requiredUpg = 3;
        level.Install();
        Boot(c.presets, c.ignore);
        for (int index : {0, 1, 2}) {
            BalanceController::UpdateDifficulty(false, index);
            const DifficultySettings& d = BalanceController::CurrentDifficulty();
            EXPECT_EQ(d.note, "Default") << c.why;
            EXPECT_EQ(d.healthMult, 1.0f);
            EXPECT_EQ(d.damageMult, 1.0f);
            EXPECT_EQ(d.restoredHpMult, 1.0f);
            EXPECT_EQ(BalanceController::PowerRequirement(), 1) << c.why;
        }
    }
}

// The flag reaches listeners unchanged and in call order. The second update has index 2, above the
// only threshold, and is still announced.
TEST_F(BalanceTest, ListenersHearEveryUpdateWithItsHighlight) {
    Boot({{"normal", 1, 1, 1, 1}});
    std::vector<bool> heard;
    BalanceController::BalanceUpdated().Add([&](bool highlight) { heard.push_back(highlight); });
    BalanceController::UpdateDifficulty(true, 0);
    BalanceController::UpdateDifficulty(false, 2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(BalanceTest, AnyCharacterOrWeaponChangeDropsTheIndexToZero) {
    Boot({{"normal", 1, 1, 1, 1}, {"hard", 2, 2, 2, 2}});
    std::vector<bool> heard;
    BalanceController::BalanceUpdated().Add([&](bool highlight) { heard.push_back(highlight); });
    const std::function<void()> changes[] = {
        [] { CharactersController::OnCharacterUpgradedEvent().Invoke(nullptr); },
        [] { CharactersController::OnCharacterSelectedEvent().Invoke(nullptr); },
        [] { WeaponsController::WeaponUpgraded().Invoke(); },
        [] { WeaponsController::NewWeaponSelected().Invoke(); },
    };
    // Each round starts at index 2, which no threshold exceeds, so the last preset, hard, holds.
    // The change must then bring back index 0 and normal, which proves that the controller listens
    // to that event.
    for (const auto& change : changes) {
        BalanceController::UpdateDifficulty(false, 2);
        ASSERT_EQ(BalanceController::CurrentDifficulty().note, "hard");
        change();
        EXPECT_EQ(BalanceController::UpgradesDifference(), 0);
        EXPECT_EQ(BalanceController::CurrentDifficulty().note, "normal");
    }
    // Two entries come from each round: false from the explicit update, then the flag raised by
    // the change itself. The pairs are upgrade true, selection false, weapon upgrade true, weapon
    // selection false.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, false, false, true, false, false}))
        << "upgrades highlight, selections do not";
}

TEST_F(BalanceTest, DestroyingTheServiceLeavesDefaultsForTheNextRaid) {
    BalanceController* balance = Boot({{"normal", 1, 1, 1, 1}, {"hard", 2, 2, 2, 2}});
    BalanceController::UpdateDifficulty(false, 1);
    // Index 1 lies below threshold 2, so hard is in force. Without this check the defaults below
    // could pass simply because nothing had ever been set.
    ASSERT_EQ(BalanceController::CurrentDifficulty().note, "hard");
    engine::DestroyImmediate(balance->gameObject());
    EXPECT_EQ(BalanceController::CurrentDifficulty().note, "Default");
    EXPECT_EQ(BalanceController::UpgradesDifference(), 0);
    EXPECT_EQ(BalanceController::PowerRequirement(), 1);
    EXPECT_EQ(BalanceController::Database(), nullptr);
}

TEST_F(BalanceTest, TheDeveloperTextShowsLevelPowerIndexAndPreset) {
    Boot({{"normal", 1, 1, 1, 1}, {"噩梦", 2, 2, 2, 2}});
    BalanceController::UpdateDifficulty(false, 1);
    const std::string text = BalanceDebugText::Compose();
    // The prefix "lvl: 1-1" and its line break are exactly 9 characters, so the level must open
    // the text. The preset name further down is not ASCII, which checks that its bytes pass
    // through whole.
    EXPECT_EQ(text.substr(0, 9), "lvl: 1-1\n");
    EXPECT_NE(text.find("\nupg: 1\ndif: 噩梦"), std::string::npos) << text;
    // The requirement is read from the controller rather than written as a number, so the test
    // fixes the format, a slash before it, and not the power formula.
    EXPECT_NE(text.find("/" + std::to_string(BalanceController::PowerRequirement())), std::string::npos) << text;
}

}  // namespace
