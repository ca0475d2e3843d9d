// A new player's first raid (newplayer.json): the login, the newcomer bundle taken, its gun and rounds
// carried, rounds bought in the shop, the town on the easiest difficulty; in the raid a walk by held keys
// to a crate and the key box beside it, their cells searched and the loot moved into the backpack on the
// bag screen, the clinic opened with the key from the box, the zombies inside fought, the evacuation.
// Back in the camp the player's file holds what the raid's end carried, settled as an evacuation settles.
#include <filesystem>
#include <fstream>
#include <map>

#include "Playthrough.hpp"

namespace {

using nlohmann::json;
using playthrough::Playthrough;

constexpr int kFirstRunCoins = 1000000;
constexpr int kAmmoPrice = 2 * 5 * 60;  // 60 rounds of "9mm手枪弹" at 5 coins, the shop's price doubles it
constexpr int kEasyWear = 10;           // durability an evacuation takes from each gun on the easiest raid
constexpr double kLaunched = 24.0;      // game seconds: the raid scene is up, nothing of it settled yet
constexpr double kWholeRun = 112.0;
const char* const kLists[] = {"CostumeItems", "WeaponItems", "ArmorItems", "BackpackItems", "SafeBoxItems"};

// What the item files say of an item's worth.
struct ItemFacts {
    std::string type;
    int cost = 0;
    int maxHealth = 0;
};

std::map<std::string, ItemFacts> Catalogue() {
    std::map<std::string, ItemFacts> items;
    for (const auto& file : std::filesystem::directory_iterator(std::string(HOLDOUT_SOURCE_DIR) + "/content/data/items")) {
        std::ifstream in(file.path());
        const json doc = json::parse(in, nullptr, false);
        for (const json& a : doc.value("assets", json::array()))
            if (a.is_object() && a.contains("_ItemType"))
                items[a.value("name", "")] = {a["_ItemType"], a.value("Cost", 0), a.value("MaxHealth", 0)};
    }
    return items;
}

// The carried value as the raid end counts it: guns, medicine, backpack and safe box, ammunition left out;
// worn kinds at their share of full durability.
int CarriedValue(const json& lists, const std::map<std::string, ItemFacts>& items) {
    int value = 0;
    for (const char* list : {"WeaponItems", "BackpackItems", "SafeBoxItems"})
        for (const json& cell : lists[list]) {
            if (cell.is_null()) continue;
            const ItemFacts& facts = items.at(cell["item"]);
            if (facts.type == "Ammo") continue;
            if (facts.type == "Weapon" || facts.type == "Helmet" || facts.type == "Armour")
                value += int(float(cell["health"].get<int>()) / float(facts.maxHealth) * float(facts.cost));
            else
                value += facts.cost * cell["quantity"].get<int>();
        }
    return value;
}

// A stored list in the report's cell form (null for an empty cell), so the two read alike.
json AsCells(const json& stored) {
    json cells = json::array();
    for (const json& c : stored) {
        if (c.value("ItemName", std::string()).empty()) {
            cells.push_back(nullptr);
            continue;
        }
        cells.push_back({{"item", c["ItemName"]},
                         {"quantity", c.value("Quantity", 0)},
                         {"health", c.value("Health", 0)},
                         {"boughtInShop", c.value("IsBuyShop", false)}});
    }
    return cells;
}

// What an evacuation on the easiest raid stores of a list the end carried: every gun slot and medicine
// cell worn, guns brought into the backpack or safe box worn too, the found marks not stored.
json Settled(const std::string& list, const json& carried, const std::map<std::string, ItemFacts>& items) {
    json cells = json::array();
    for (json cell : carried) {
        if (!cell.is_null()) {
            const bool worn = list == "WeaponItems" || ((list == "BackpackItems" || list == "SafeBoxItems") &&
                                                        items.at(cell["item"]).type == "Weapon" && !cell["found"]);
            if (worn) cell["health"] = std::max(0, cell["health"].get<int>() - kEasyWear);
            cell.erase("found");
        }
        cells.push_back(cell);
    }
    return cells;
}

int FoundCells(const json& lists) {
    int found = 0;
    for (const char* list : kLists)
        for (const json& cell : lists[list])
            if (!cell.is_null() && cell["found"]) ++found;
    return found;
}

struct NewPlayerPlaythrough : Playthrough {};

TEST_F(NewPlayerPlaythrough, TheLootOfAnEvacuatedRaidReachesTheCampAsItsEndSettledIt) {
    const std::map<std::string, ItemFacts> items = Catalogue();

    // The same script stopped once the raid is up: the file as the launch stored it.
    const json launchReport = Play("newplayer.json", kLaunched);
    ASSERT_EQ(last.status, 0) << last.err;
    ASSERT_TRUE(launchReport.is_object()) << LogText();
    ASSERT_EQ(launchReport["raids"].size(), 1u) << "the raid was launched by " << kLaunched << " s";
    const json launch = Progress();
    std::filesystem::remove_all(Data());

    const json report = Play("newplayer.json", kWholeRun);
    ASSERT_EQ(last.status, 0) << last.err;
    ASSERT_TRUE(report.is_object()) << LogText();
    EXPECT_EQ(report["inputScript"]["fired"], report["inputScript"]["events"]);
    EXPECT_EQ(report["inputScript"]["missedTaps"], 0) << "every tap found its button\n" << LogText();
    EXPECT_EQ(report["scene"]["index"], 1) << "back in the camp";
    ASSERT_EQ(report["raids"].size(), 1u);
    const json& raid = report["raids"][0];
    EXPECT_EQ(raid["map"], "废弃小镇");
    EXPECT_EQ(raid["difficulty"], 0);
    EXPECT_EQ(raid["gameOverTime"], 900);
    ASSERT_EQ(raid["outcome"], "evacuated") << LogText();
    EXPECT_EQ(raid["revives"], 0);
    const json& end = raid["atEnd"];
    ASSERT_TRUE(end.is_object());

    // The camp before the raid: the newcomer bundle taken (it all fitted the warehouse), its gun in the
    // second slot and its rounds in the backpack beside the bought ones; no fee on the easiest raid.
    EXPECT_EQ(launch.value("NewcomerReward", false), true);
    EXPECT_EQ(launch.value("Cost", 0), kFirstRunCoins - kAmmoPrice);
    EXPECT_EQ(launch.value("DifficultyIndex", -1), 0);
    const json launchWeapons = AsCells(launch["WeaponItems"]);
    ASSERT_FALSE(launchWeapons[0].is_null());
    ASSERT_FALSE(launchWeapons[1].is_null());
    EXPECT_EQ(launchWeapons[1]["item"], "冲锋枪");

    // The raid as a new player plays it: two containers at least (the crate, the key box), the locked
    // clinic opened with the key the box gave, zombies killed, the loot carried in the backpack.
    EXPECT_GE(end["containersOpened"], 2);
    EXPECT_GE(end["cellsSearched"], 4);
    EXPECT_NE(std::find(end["housesOpened"].begin(), end["housesOpened"].end(), "House 诊所"), end["housesOpened"].end())
        << end["housesOpened"];
    EXPECT_GE(end["kills"], 1);
    EXPECT_GE(FoundCells(end["lists"]), 2) << "loot moved into the backpack";
    for (const char* list : kLists)
        for (const json& cell : end["lists"][list])
            EXPECT_TRUE(cell.is_null() || cell["item"] != "绿色门禁卡") << "the door took the key";

    // The end screen's figure: the carried value now less the value the raid began with.
    EXPECT_EQ(end["startValue"], CarriedValue(json{{"WeaponItems", launchWeapons},
                                                   {"BackpackItems", AsCells(launch["BackpackItems"])},
                                                   {"SafeBoxItems", AsCells(launch["SafeBoxItems"])}},
                                              items));
    EXPECT_EQ(end["carriedValue"], CarriedValue(end["lists"], items));
    EXPECT_EQ(end["earnings"], end["carriedValue"].get<int>() - end["startValue"].get<int>());

    // The settlement: every list stored as the end carried it, the guns worn, the found marks gone; the
    // bought rounds keep their mark; coins and warehouse as the launch left them.
    const json progress = Progress();
    // The rounds still loaded come home onto the first unbought stack of their kind.
    json lists = end["lists"];
    const int loaded = end["loaded"][0].get<int>() + end["loaded"][1].get<int>();
    for (json& cell : lists["BackpackItems"])
        if (!cell.is_null() && cell["item"] == "9mm手枪弹" && !cell["boughtInShop"]) {
            cell["quantity"] = cell["quantity"].get<int>() + loaded;
            break;
        }
    for (const char* list : kLists)
        EXPECT_EQ(AsCells(progress[list]), Settled(list, lists[list], items)) << list;
    EXPECT_EQ(AsCells(progress["WeaponItems"])[0]["health"], launchWeapons[0]["health"].get<int>() - kEasyWear);
    EXPECT_EQ(AsCells(progress["WeaponItems"])[1]["health"], launchWeapons[1]["health"].get<int>() - kEasyWear);
    bool boughtCameBack = false;
    for (const json& cell : AsCells(progress["BackpackItems"]))
        boughtCameBack |= !cell.is_null() && cell["item"] == "9mm手枪弹" && cell["boughtInShop"];
    EXPECT_TRUE(boughtCameBack) << "the rounds bought before the raid are still marked as bought";
    EXPECT_EQ(progress["CwarehouseItems"], launch["CwarehouseItems"]);
    EXPECT_EQ(progress.value("Cost", 0), launch.value("Cost", 0));
    EXPECT_EQ(report["inventory"]["coins"], progress["Cost"]);
    EXPECT_EQ(report["inventory"]["isRaid"], false);
}

}  // namespace
