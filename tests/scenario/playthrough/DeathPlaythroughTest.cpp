// A raid lost twice (death.json): the town on "困难" (fee 10000) runs out of time, the advert revive gives
// it back once with more time, it runs out again, and the player leaves. The carried lists are lost, the
// worn costume and the warehouse stay, the fee is not refunded.
#include "Playthrough.hpp"

namespace {

using playthrough::Playthrough;

constexpr int kFirstRunCoins = 1000000;
constexpr int kHardFee = 2 * 5000;

struct DeathPlaythrough : Playthrough {};

TEST_F(DeathPlaythrough, OneReviveThenTheExitLosesTheCarriedListsAndKeepsTheRest) {
    const nlohmann::json report = Play("death.json", 830);
    ASSERT_EQ(last.status, 0) << last.err;
    ASSERT_TRUE(report.is_object()) << LogText();
    EXPECT_EQ(report["inputScript"]["missedTaps"], 0) << "the end screen was up for each tap\n" << LogText();
    EXPECT_EQ(report["scene"]["index"], 1) << "back in the camp";
    ASSERT_EQ(report["raids"].size(), 1u);
    const nlohmann::json& raid = report["raids"][0];
    EXPECT_EQ(raid["difficulty"], 2);
    EXPECT_EQ(raid["gameOverTime"], 900 - 240);
    EXPECT_EQ(raid["outcome"], "failed");
    EXPECT_EQ(raid["revives"], 1);

    const nlohmann::json progress = Progress();
    EXPECT_EQ(progress.value("Cost", 0), kFirstRunCoins - kHardFee);
    EXPECT_TRUE(Filled(progress, "WeaponItems").empty()) << "the guns and the medicine are lost";
    EXPECT_TRUE(Filled(progress, "ArmorItems").empty());
    EXPECT_TRUE(Filled(progress, "BackpackItems").empty());
    EXPECT_EQ(Filled(progress, "CostumeItems").size(), 3u) << "what is worn stays";
    EXPECT_EQ(progress["SafeBoxItems"].size(), 1u) << "the safe box keeps its cell";
    EXPECT_EQ(progress["CwarehouseItems"].size(), 12u);
    EXPECT_EQ(report["inventory"]["coins"], progress["Cost"]);
}

}  // namespace
