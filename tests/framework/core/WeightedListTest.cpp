/*
 * Checks weighted random drawing, its fallbacks for lists that offer nothing to draw, and the
 * toggle types. List builds a list from weight and name pairs, and Draw tallies repeated picks by
 * name, so tests compare counts and not single results.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EngineTest.hpp"
#include "framework/core/ToggleType.hpp"
#include "framework/core/WeightedList.hpp"

using namespace Corvane;

namespace {

class WeightedListTest : public EngineTest {
protected:
    static WeightedList<std::string> List(std::initializer_list<std::pair<float, const char*>> items) {
        WeightedList<std::string> list;
        for (auto [w, name] : items) list.Add(WeightedItem<std::string>(w, name));
        return list;
    }
    static std::map<std::string, int> Draw(const WeightedList<std::string>& list, int times) {
        std::map<std::string, int> counts;
        // A name not seen before starts at zero, so names that were never drawn have no entry.
        for (int i = 0; i < times; ++i) ++counts[list.GetRandomItem()];
        return counts;
    }
};

TEST_F(WeightedListTest, WeightlessItemsAreNeverDrawn) {
    // Zero weights stand at the front, in the middle and at the end, where a search over running
    // totals could wrongly stop on them.
    for (auto list : {List({{0, "a"}, {0, "b"}, {5, "c"}}), List({{0, "a"}, {2, "b"}, {0, "c"}, {1, "d"}, {0, "e"}}),
                       List({{3, "a"}, {0, "b"}})}) {
        auto counts = Draw(list, 2000);
        for (const auto& item : list.Items())
            if (item.Weight() == 0) {
                EXPECT_EQ(counts.count(item.Item()), 0u) << item.Item();
            }
    }
}

TEST_F(WeightedListTest, DrawsInProportionToWeight) {
    auto counts = Draw(List({{1, "a"}, {3, "b"}}), 4000);
    // The expected share is 3 / (1 + 3). Over 4000 draws the standard deviation is about 0.007, so
    // 0.04 leaves ample room for chance.
    EXPECT_NEAR(counts["b"] / 4000.0, 0.75, 0.04);
    EXPECT_FLOAT_EQ(List({{1, "a"}, {3, "b"}, {0.5f, "c"}}).TotalWeight(), 4.5f);
}

TEST_F(WeightedListTest, EmptyAndWeightlessListsAreLogged) {
    EXPECT_EQ(WeightedList<std::string>().GetRandomItem(), "");
    EXPECT_TRUE(engine::Log::Contains("Weighted list can't be empty", engine::LogLevel::Error));

    EXPECT_EQ(List({{0, "a"}, {0, "b"}}).GetRandomItem(), "a");
    EXPECT_TRUE(engine::Log::Contains("All weights are 0. Returning element with index 0.", engine::LogLevel::Warning));
}

TEST(ToggleTypeTest, HandleGivesTheOwnValueOnlyWhenEnabled) {
    EXPECT_EQ(IntToggle(true, 5).Handle(9), 5);
    EXPECT_EQ(IntToggle(false, 5).Handle(9), 9);
    // The toggle's own false must win over the given true.
    EXPECT_FALSE(BoolToggle(true, false).Handle(true));
    EXPECT_EQ(StringToggle(false, "own").Handle("given"), "given");
    EXPECT_EQ(WeightedItem<int>().Weight(), 1.0f);
}

}  // namespace
