// A raid left through its quit dialog (quit.json): the town on normal, its fee paid at launch, the quit
// confirmed, back to the camp. The fee comes back and nothing else of the player's changes.
#include "Playthrough.hpp"

namespace {

using playthrough::Playthrough;
using playthrough::StoredCell;

constexpr int kFirstRunCoins = 1000000;

using Stock = std::vector<std::pair<std::string, int>>;

struct QuitPlaythrough : Playthrough {
    static Stock Items(const std::vector<StoredCell>& cells) {
        Stock items;
        for (const StoredCell& c : cells) items.emplace_back(c.item, c.quantity);
        return items;
    }
};

TEST_F(QuitPlaythrough, TheFeeIsRefundedAndNothingElseChanges) {
    const nlohmann::json report = Play("quit.json", 24);
    ASSERT_EQ(last.status, 0) << last.err;
    ASSERT_TRUE(report.is_object()) << LogText();
    EXPECT_EQ(report["inputScript"]["missedTaps"], 0) << LogText();
    EXPECT_EQ(report["scene"]["index"], 1) << "back in the camp";
    ASSERT_EQ(report["raids"].size(), 1u);
    const nlohmann::json& raid = report["raids"][0];
    EXPECT_EQ(raid["map"], "废弃小镇");
    EXPECT_EQ(raid["difficulty"], 1);
    EXPECT_EQ(raid["gameOverTime"], 900 - 120);
    EXPECT_EQ(raid["outcome"], "abandoned");
    EXPECT_EQ(raid["revives"], 0);
    EXPECT_EQ(report["inventory"]["coins"], kFirstRunCoins);

    const nlohmann::json progress = Progress();
    EXPECT_EQ(progress.value("Cost", 0), kFirstRunCoins) << "the fee came back";
    EXPECT_EQ(progress.value("DifficultyIndex", -1), 1);
    EXPECT_EQ(progress.value("WorldIndex", -1), 0);
    // The first-run loadout as it went into the raid.
    EXPECT_EQ(Items(Filled(progress, "CostumeItems")), (Stock{{"黑色头巾", 1}, {"休闲服", 1}, {"小型挎包", 1}}));
    EXPECT_EQ(Items(Filled(progress, "WeaponItems")), (Stock{{"制式手枪", 1}, {"绷带", 3}}));
    EXPECT_EQ(Items(Filled(progress, "ArmorItems")), (Stock{{"简易防弹衣", 1}}));
    EXPECT_EQ(Filled(progress, "WeaponItems")[0].health, 100) << "no wear for a quit";
    EXPECT_EQ(Filled(progress, "ArmorItems")[0].health, 80);
    EXPECT_TRUE(Filled(progress, "BackpackItems").empty());
    EXPECT_TRUE(Filled(progress, "SafeBoxItems").empty());
    EXPECT_EQ(progress["CwarehouseItems"].size(), 12u);
    EXPECT_TRUE(Filled(progress, "CwarehouseItems").empty());
}

}  // namespace
