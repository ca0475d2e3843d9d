// The camp's economy as a new player meets it, then a restart: a supply bundle for an advert, a craft
// from three of its items, a shop purchase, a bulk sale and a warehouse expansion (economy.json), each
// found in progress.json and again in the camp of the next start.
#include "Playthrough.hpp"

namespace {

using playthrough::Playthrough;
using playthrough::StoredCell;

constexpr int kFirstRunCoins = 1000000;
constexpr int kAmmoPrice = 2 * 5 * 60;   // 60 rounds of "9mm手枪弹" at 5 coins, the shop's price doubles it
constexpr int kSaleProceeds = 2 * 400;   // the supply's two "机械零件", the one item the craft left
constexpr int kExpansionPrice = 500000;  // 12 to 18 cells

struct EconomyPlaythrough : Playthrough {};

TEST_F(EconomyPlaythrough, EveryStepIsInTheFileAndTheNextStartShowsIt) {
    const std::string dayBefore = MonthDay();
    const nlohmann::json report = Play("economy.json", 32);
    const std::string dayAfter = MonthDay();
    ASSERT_EQ(last.status, 0) << last.err;
    ASSERT_TRUE(report.is_object()) << LogText();
    EXPECT_EQ(report["inputScript"]["fired"], report["inputScript"]["events"]);
    EXPECT_EQ(report["inputScript"]["missedTaps"], 0) << "every tap found its button\n" << LogText();
    EXPECT_EQ(report["scene"]["index"], 1);

    const nlohmann::json progress = Progress();
    ASSERT_TRUE(progress.is_object());
    EXPECT_EQ(progress.value("Cost", 0), kFirstRunCoins - kAmmoPrice + kSaleProceeds - kExpansionPrice);
    EXPECT_EQ(progress.value("NewcomerReward", false), true) << "the popup was declined";
    const std::string claimed = progress.value("IsGet", std::string());
    EXPECT_TRUE(claimed == dayBefore || claimed == dayAfter) << claimed;

    // The warehouse grew by six cells; the craft took the bundle's first three stacks, the sale the
    // fourth; what is left is the shop's rounds, marked as bought.
    EXPECT_EQ(progress["CwarehouseItems"].size(), 18u);
    const std::vector<StoredCell> warehouse = Filled(progress, "CwarehouseItems");
    ASSERT_EQ(warehouse.size(), 1u);
    EXPECT_EQ(warehouse[0].item, "9mm手枪弹");
    EXPECT_EQ(warehouse[0].quantity, 60);
    EXPECT_TRUE(warehouse[0].boughtInShop);
    // The craft's one new item went into the backpack, not marked as bought.
    const std::vector<StoredCell> backpack = Filled(progress, "BackpackItems");
    ASSERT_EQ(backpack.size(), 1u);
    EXPECT_EQ(backpack[0].quantity, 1);
    EXPECT_FALSE(backpack[0].boughtInShop);
    const Corvane::GlobalSave first = SaveContainer();
    EXPECT_FALSE(first.saveObjects.empty()) << "the save container was written at quit";

    // The next start loads the same camp and changes nothing by itself.
    const nlohmann::json again = Play("../login.json", 6);
    ASSERT_EQ(last.status, 0) << last.err;
    const nlohmann::json& inventory = again["inventory"];
    EXPECT_EQ(inventory["isRaid"], false);
    EXPECT_EQ(inventory["coins"], progress["Cost"]);
    EXPECT_EQ(inventory["lists"]["CwarehouseItems"], (nlohmann::json{{"cells", 18}, {"filled", 1}}));
    EXPECT_EQ(inventory["lists"]["BackpackItems"]["filled"], 1);
    EXPECT_EQ(again["raids"], nlohmann::json::array());
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(SaveContainer().saveObjects.size(), first.saveObjects.size()) << "the container reads back whole";
    EXPECT_TRUE(SetAside().empty());
}

}  // namespace
