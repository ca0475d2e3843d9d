// The level data: look-ups over worlds and levels, the reward queries, placements, the settings asset.
#include <tuple>
#include <vector>

#include "LevelFixture.hpp"
#include "engine/core/Log.hpp"
#include "raid/weapons/WeaponData.hpp"

namespace {

using LevelData_ = LevelTest;

// Tests the level data on its own, without running a raid: worlds and levels are made through the
// fixture, and queries are compared with worked values. The look-ups share one idea, that a bad
// index or an empty list yields another level or null instead of a crash or an endless search. The
// reward queries read chests from the rooms and coins and cards from the level's drop list. The
// last tests cover equality of placements and the settings asset's handling of repeated or missing
// entries.
TEST_F(LevelData_, WorldIndexesWrapBothWaysAndLevelsOutOfRangeAreRandomLevels) {
    WorldData* first = AddWorld(2);
    WorldData* second = AddWorld(1);
    levels->Init();
    EXPECT_EQ(levels->GetWorld(0), first);
    EXPECT_EQ(levels->GetWorld(2), first) << "one past the last wraps to the first";
    EXPECT_EQ(levels->GetWorld(-1), second);
    EXPECT_EQ(levels->GetLevel(1, 0), second->levels[0]);
    EXPECT_EQ(levels->GetLevel(3, 1), first->levels[1]);
    EXPECT_EQ(first->levels[1]->World(), first);
    // Any level may come back for these, so only its presence and its link to a world can be
    // checked.
    for (auto [world, level] : {std::pair{0, 2}, {0, -1}, {1, 5}}) {
        LevelData* random = levels->GetLevel(world, level);
        ASSERT_NE(random, nullptr);
        EXPECT_NE(random->World(), nullptr);
    }
    EXPECT_TRUE(levels->DoesNextLevelExist(0, 0));
    EXPECT_FALSE(levels->DoesNextLevelExist(0, 1)) << "the last level of a world has no next";
}

TEST_F(LevelData_, EmptyDataGivesNoLevelInsteadOfLoopingForEver) {
    EXPECT_EQ(levels->GetWorld(0), nullptr);
    EXPECT_EQ(levels->GetLevel(0, 0), nullptr);
    // Worlds without levels are the harder case: a search that redraws until it finds a level
    // would never stop.
    AddWorld(0);
    AddWorld(0);
    EXPECT_EQ(levels->GetRandomLevel(), nullptr) << "worlds without levels";
    WorldData* withLevel = AddWorld(1);
    // Repeated because a single draw could hit the one filled world by luck. The two empty worlds
    // must never lead to null while a level exists.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(levels->GetRandomLevel(), withLevel->levels[0]);
}

TEST_F(LevelData_, SplitIntEquallyGivesTheRemainderToTheLastShare) {
    // The shares always add up to the value: 10 / 3 is 3 with 1 left, giving 3, 3, 4, and 2 / 3 is
    // 0, giving 0, 0, 2. With no parts or a negative number the result is empty and no division
    // takes place.
    const std::vector<std::tuple<int, int, std::vector<int>>> cases{
        {10, 3, {3, 3, 4}}, {2, 3, {0, 0, 2}}, {5, 0, {}}, {5, -2, {}}, {9, 1, {9}}, {0, 2, {0, 0}}};
    for (const auto& [value, parts, expected] : cases)
        EXPECT_EQ(LevelController::SplitIntEqually(value, parts), expected) << value << " in " << parts;
}

TEST_F(LevelData_, RewardQueriesCountUsedStandardChestsAndLockedWeaponCards) {
    LevelData* level = AddWorld(1, 2)->levels[0];
    // The third chest stays without IsInited, which marks it as not in use, and neither count
    // includes it.
    ChestEntityData standard, rewarded, unused;
    standard.IsInited = rewarded.IsInited = true;
    rewarded.ChestType = LevelChestType::Rewarded;
    level->rooms[0].chestEntities = {standard, rewarded, unused};
    level->rooms[1].chestEntities = {standard};
    // Without rewarded chests the count is one standard chest in each room, 2; with them it is 3.
    EXPECT_EQ(level->GetChestsAmount(false), 2);
    EXPECT_EQ(level->GetChestsAmount(true), 3);
    EXPECT_EQ(level->GetCoinsReward(), 0) << "no coin entry";

    WeaponData* locked = Add<WeaponData>("locked");
    WeaponData* unlocked = Add<WeaponData>("unlocked");
    // A save with upgrade level 1 makes this weapon count as unlocked. The other has no save and
    // counts as locked.
    unlocked->save = std::make_shared<WeaponSave>();
    unlocked->save->UpgradeLevel = 1;
    DropData coins{DropableItemType::Currency, Corvane::CurrencyType::Coins, nullptr, 40};
    DropData cards{DropableItemType::WeaponCard, Corvane::CurrencyType::Coins, locked, 2};
    DropData owned{DropableItemType::WeaponCard, Corvane::CurrencyType::Coins, unlocked, 3};
    // The coins come last, so the query has to search by type and not take the first entry.
    level->dropData = {cards, owned, coins};
    EXPECT_EQ(level->GetCoinsReward(), 40);
    // A locked weapon is listed once for each card, here twice. The three cards for the unlocked
    // weapon are left out.
    EXPECT_EQ(level->GetCardsReward(), (std::vector<WeaponData*>{locked, locked}));
}

TEST_F(LevelData_, PlacementsCompareByEveryFieldButAChestsInUseFlag) {
    EnemyEntityData a(EnemyType::Rifle, true, {{1, 0, 1}, {2, 0, 2}}, {5, 0, 5}, engine::Quaternion(1, 0, 0, 0),
                      engine::Vector3(1.0f));
    EnemyEntityData b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The copy has its own patrol points, so this changes b and leaves a as it was.
    b.PathPoints[1].x = 3;
    EXPECT_FALSE(a == b) << "patrol points compare element by element";

    ChestEntityData c(LevelChestType::Standart, Corvane::CurrencyType::Coins, 5, 1, {1, 0, 1},
                      engine::Quaternion(1, 0, 0, 0), engine::Vector3(1.0f));
    ChestEntityData d = c;
    d.IsInited = !c.IsInited;
    EXPECT_EQ(c, d);
    // Equal placements must have equal hashes, so the hash has to leave the flag out just as the
    // comparison does.
    EXPECT_EQ(c.GetHashCode(), d.GetHashCode());
}

TEST_F(LevelData_, SettingsKeepTheFirstOfARepeatedLevelTypeAndLogMissingLookUps) {
    settings->levelTypes = {{LevelType::Default, "first"}, {LevelType::Default, "second"}, {LevelType::Default, "third"}};
    settings->Init();
    // The second and third entries are each reported, the first is not: three entries give two
    // messages.
    EXPECT_EQ(engine::Log::Count("[Levels]: Duplicate is found - 0"), 2);
    ASSERT_NE(settings->GetLevelSettings(LevelType::Default), nullptr);
    EXPECT_EQ(settings->GetLevelSettings(LevelType::Default)->previewObject, "first");
    // A type without an entry gives null and a log line, so callers have to check the result
    // before using it.
    EXPECT_EQ(settings->GetLevelSettings(LevelType::Boss), nullptr);
    EXPECT_TRUE(engine::Log::Contains("[Levels]: Level with type '1' is missing"));
    EXPECT_EQ(settings->GetChestData(LevelChestType::Rewarded), nullptr);
    EXPECT_TRUE(engine::Log::Contains("[Level]: Chest preset with type 1 is missing!"));
    EXPECT_EQ(GameSettings::GetSettings(), settings);
}

}  // namespace
