// Loading and saving the coins and the six lists, and the repair of whatever the save file holds.
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "InventoryFixture.hpp"

using engine::KeyValueSave;
using nlohmann::json;

namespace {

// The setup creates items but no inventory, because the inventory reads the store when it starts
// and many tests must write damaged or unusual records first. The others save from one inventory
// and read back with another. Records refer to items by title alone, so the items have to exist
// before anything is loaded. Checks then look at the loaded cells, the log and, where the format
// matters, the file itself.
struct InventoryPersistenceTest : InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        gun = Gun("冲锋枪", 1000, 100, "9mm手枪弹");
        ammo = Item<InventoryItem_Ammo>("9mm手枪弹", 5, 300);
        gold = Item<InventoryItem_Common>("金条", 300, 10);
        hat = Item<InventoryItem_Common>("帽子", 10);
        bag = Bag("登山背包", 12, 1);
    }
    static void Store(const std::string& key, std::vector<json> records) { KeyValueSave::Save(key, records); }
    // Quantity, health and bought mark are taken as json values, not as int and bool, so that a
    // test can also store fractions, texts and numbers too large for an int.
    static json Record(const std::string& title, json quantity = 1, json health = 0, json bought = false) {
        return json{{"ItemName", title}, {"Quantity", quantity}, {"Health", health}, {"IsBuyShop", bought}};
    }
    // A log line that holds both fragments.
    static bool Logged(const std::string& a, const std::string& b) {
        for (const engine::LogLine& line : engine::Log::Lines())
            if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) return true;
        return false;
    }
    // Returns the whole file as text, which allows an exact comparison between the save file and
    // its copy.
    static std::string FileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The file as another program would read it.
    static json FileOnDisk() { return json::parse(FileText(KeyValueSave::FilePath())); }
    InventoryItem_Weapon* gun;
    InventoryItem_Ammo* ammo;
    InventoryItem_Common* gold;
    InventoryItem_Common* hat;
    InventoryItem_Backpack* bag;
};

TEST_F(InventoryPersistenceTest, AFirstRunKeepsTheEditorLoadoutAndSizesTheContainersByItsBackpack) {
    // MakeInventory leaves the start for the next frame, unlike StartInventory, so the test can
    // fill slots first, the way an editor loadout would be there before loading.
    InventoryManager* inventory = MakeInventory(false, bag);
    inventory->CostumeItems[0] = Cell(hat, 1);
    inventory->WeaponItems[0] = Cell(gun, 1, 100);
    // The frame runs the start. With nothing stored, the cells set above must survive it, and the
    // containers get their sizes: 5 + 12 = 17 backpack cells and one safe-box cell from the
    // backpack in the last costume slot.
    engine::Loop::Frame();
    EXPECT_EQ(inventory->Cost, 1000000);
    EXPECT_EQ(Titles(inventory->CostumeItems), (std::vector<std::string>{"帽子", "", "登山背包"}));
    EXPECT_EQ(inventory->WeaponItems[0]->Health, 100);
    EXPECT_EQ(Quantities(inventory->BackpackItems), std::vector<int>(17, 0));
    EXPECT_EQ(inventory->SafeBoxItems.size(), 1u);
    EXPECT_EQ(inventory->CwarehouseItems.size(), 12u);
}

TEST_F(InventoryPersistenceTest, AFirstRunWithoutABackpackHasFiveBackpackCellsAndNoSafeBox) {
    InventoryManager* inventory = StartInventory(false);
    EXPECT_EQ(inventory->BackpackItems.size(), 5u);
    EXPECT_TRUE(inventory->SafeBoxItems.empty());
}

TEST_F(InventoryPersistenceTest, SavingAndLoadingKeepsEveryCellInOrderButNotTheFoundMark) {
    InventoryManager* inventory = StartInventory(true, bag);
    inventory->Cost = 4321;
    // Found and bought at once: the bought mark has to come back from the file and the found mark
    // must not.
    inventory->WeaponItems[0] = Cell(gun, 1, 37, true, true);
    inventory->BackpackItems[3] = Cell(ammo, 250, 0, true);
    // Index 16 is the last of the 17 cells, so a load that sized the backpack too small would lose
    // this stack.
    inventory->BackpackItems[16] = Cell(gold, 7, 0, false, true);
    inventory->SafeBoxItems[0] = Cell(gold, 2);
    inventory->CwarehouseItems.push_back(Cell(hat, 1));
    engine::Log::Clear();
    inventory->Save();
    inventory->Save();
    EXPECT_EQ(engine::Log::Count("存档"), 2);

    KeyValueSave::Reset();  // read the file again, as a new run would
    // No backpack is passed here. The one in costume slot 2 comes from the file, and with it the
    // 17 backpack cells.
    InventoryManager* loaded = StartInventory(false);
    EXPECT_EQ(loaded->Cost, 4321);
    EXPECT_EQ(Titles(loaded->CostumeItems), (std::vector<std::string>{"", "", "登山背包"}));
    EXPECT_EQ(loaded->WeaponItems[0]->GetSaveItem(), (Inventory_SaveItem{"冲锋枪", 1, 37, true}));
    EXPECT_FALSE(loaded->WeaponItems[0]->IsGame);
    std::vector<int> backpack(17, 0);
    backpack[3] = 250;
    backpack[16] = 7;
    EXPECT_EQ(Quantities(loaded->BackpackItems), backpack);
    EXPECT_FALSE(loaded->BackpackItems[3]->IsGame);
    EXPECT_TRUE(loaded->BackpackItems[16]->IsBuyShop);
    EXPECT_EQ(Quantities(loaded->SafeBoxItems), (std::vector<int>{2}));
    EXPECT_EQ(loaded->CwarehouseItems.size(), 13u);
    EXPECT_EQ(loaded->CwarehouseItems[12]->ItemData, hat);
}

TEST_F(InventoryPersistenceTest, TheFileHoldsTheSevenKeysWithNamedRecordFields) {
    InventoryManager* inventory = StartInventory(false, bag);
    inventory->ArmorItems[1] = Cell(gold, 3, 9, false, true);
    inventory->Save();
    const json file = FileOnDisk();
    std::vector<std::string> keys;
    for (auto it = file.begin(); it != file.end(); ++it) keys.push_back(it.key());
    for (const char* key : {"Cost", "CostumeItems", "WeaponItems", "ArmorItems", "BackpackItems", "SafeBoxItems",
                            "CwarehouseItems"})
        EXPECT_TRUE(file.contains(key)) << key;
    EXPECT_EQ(file["Cost"], 1000000);
    // An empty cell is written as a record with an empty title and zeros. It is not left out,
    // because a record's position in the list is its cell number. The comparison is exact, so a
    // fifth field in the record would fail it too.
    EXPECT_EQ(file["ArmorItems"][0], Record("", 0, 0, false));
    EXPECT_EQ(file["ArmorItems"][1], Record("金条", 3, 9, true));
    EXPECT_EQ(file["CwarehouseItems"].size(), 12u);
}

TEST_F(InventoryPersistenceTest, LoadingTwiceGivesTheSameInventory) {
    StartInventory(false, bag)->Save();
    InventoryManager* inventory = StartInventory(false);
    // Placed after the save and therefore not in the store. Load must replace the lists: the gold
    // disappears and the size stays 17, where appending would give 34.
    inventory->BackpackItems[0] = Cell(gold, 1);
    inventory->Load();
    EXPECT_TRUE(inventory->BackpackItems[0]->IsEmpty());
    EXPECT_EQ(inventory->BackpackItems.size(), 17u);
}

// Each case is one damaged or odd record with the cell it should become. Quantities are cut to one
// stack, 11 gold to 10 and 3 guns to 1, and health is held between 0 and the item's maximum. An
// unreadable quantity counts as 0 and empties the cell, but an unreadable bought mark costs only
// the mark. Unknown titles and entries that are not records leave an empty cell.
TEST_F(InventoryPersistenceTest, RecordsAreRepairedOnLoad) {
    struct Case {
        json record;
        const char* title;  // "" for an empty cell
        int quantity, health;
        const char* logged;  // "" when nothing is worth a line
    } cases[] = {
        {Record("", 5, 7, true), "", 0, 0, ""},
        {Record("金条", 3, 0), "金条", 3, 0, ""},
        {Record("已删除的物品", 3, 9), "", 0, 0, "no item is titled \"已删除的物品\""},
        {Record("金条", 0), "", 0, 0, "0 x 金条"},
        {Record("金条", -4), "", 0, 0, "-4 x 金条"},
        {Record("金条", 11), "金条", 10, 0, "more than one stack"},
        {Record("金条", 2.5), "", 0, 0, "not an integer"},
        {Record("冲锋枪", 1, -20), "冲锋枪", 1, 0, "health -20"},
        {Record("冲锋枪", 1, 150), "冲锋枪", 1, 100, "health 150"},
        {Record("金条", 2, -1), "金条", 2, 0, "health -1"},
        {Record("冲锋枪", 3, 50), "冲锋枪", 1, 50, "more than one stack"},
        {Record("金条", "many"), "", 0, 0, "not an integer"},
        {json{{"ItemName", 7}, {"Quantity", 1}}, "", 0, 0, "not a text"},
        {json{{"ItemName", "金条"}, {"Quantity", 2}, {"IsBuyShop", "yes"}}, "金条", 2, 0, "not a boolean"},
        {json{{"ItemName", "金条"}}, "", 0, 0, "0 x 金条"},
        {json("金条"), "", 0, 0, "not a record"},
        {json(nullptr), "", 0, 0, "not a record"},
    };
    std::vector<json> records;
    for (const Case& c : cases) records.push_back(c.record);
    // The warehouse takes its length from the stored list, whereas the equipment lists have fixed
    // slots. Each record thus keeps its index, and the index of a case is also the cell number
    // expected in the log.
    Store("CwarehouseItems", records);
    InventoryManager* inventory = StartInventory(false);
    ASSERT_EQ(inventory->CwarehouseItems.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Inventory_Item& cell = *inventory->CwarehouseItems[i];
        const std::string where = "CwarehouseItems[" + std::to_string(i) + "]";
        EXPECT_EQ(cell.IsEmpty() ? "" : cell.ItemData->title(), c.title) << where;
        EXPECT_EQ(cell.Quantity, c.quantity) << where;
        EXPECT_EQ(cell.Health, c.health) << where;
        // Tests the first character, so an empty text means that the loader must stay silent about
        // this cell.
        if (*c.logged)
            EXPECT_TRUE(Logged(where, c.logged)) << where << ": " << c.logged;
        else
            EXPECT_FALSE(engine::Log::Contains(where + ":")) << where;
    }
}

TEST_F(InventoryPersistenceTest, AListWithANumberBeyond32BitsStartsFromItsDefault) {
    // The store refuses such a list as a whole; the inventory says so and carries on.
    Store("CwarehouseItems", {Record("金条", 3), Record("金条", 1000000000000LL)});
    // Here the health is out of range, not the quantity, so an oversized number in either field is
    // covered.
    Store("BackpackItems", {Record("金条", 3, 18446744073709551615ULL)});
    InventoryManager* inventory = StartInventory(false, bag);
    // The first record, 3 gold, was valid on its own. It is lost as well, because the list falls
    // back as a whole to its 12 empty cells.
    EXPECT_EQ(Quantities(inventory->CwarehouseItems), std::vector<int>(12, 0));
    EXPECT_EQ(inventory->BackpackItems.size(), 17u);
    EXPECT_TRUE(engine::Log::Contains("CwarehouseItems: not a list of records", engine::LogLevel::Error));

    // The defaults will be saved over it, so the file as it was is kept beside it, once.
    inventory->Load();
    // Nothing has been saved since the bad lists were stored, so the file still has its original
    // content to compare the copy with.
    const std::string original = FileText(KeyValueSave::FilePath());
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(TempDir()))
        if (entry.path().filename().string().starts_with("progress.json.before-repair.inventory-"))
            copies.push_back(entry.path().string());
    // Load has met the same bad lists twice by now, and a second copy must not appear.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FileText(copies[0]), original);
    // Makes sure the oversized number really is in the compared text. Otherwise two equal files of
    // already repaired data would pass.
    EXPECT_NE(original.find("1000000000000"), std::string::npos);
}

TEST_F(InventoryPersistenceTest, EquipmentListsAreFittedToTheirSlots) {
    Store("CostumeItems", {Record("帽子")});
    // Five records for three slots. The null in slot 1 becomes an empty cell, and the gun in slot
    // 3 has no place, so it is dropped with a log line that names it. The costume list has the
    // opposite problem and is padded from one cell to three.
    Store("WeaponItems", {Record("冲锋枪", 1, 80), json(), Record(""), Record("冲锋枪", 1, 60), Record("")});
    InventoryManager* inventory = StartInventory(false);
    EXPECT_EQ(Titles(inventory->CostumeItems), (std::vector<std::string>{"帽子", "", ""}));
    EXPECT_EQ(Titles(inventory->WeaponItems), (std::vector<std::string>{"冲锋枪", "", ""}));
    // No armour list was stored at all, and it still gets its two slots.
    EXPECT_EQ(inventory->ArmorItems.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("WeaponItems: no slot 3 for 冲锋枪, dropped"));
    EXPECT_TRUE(engine::Log::Contains("CostumeItems: 1 cells for 3 slots"));
}

TEST_F(InventoryPersistenceTest, CoinsAndListsOfTheWrongShapeFallBackToTheirDefaults) {
    KeyValueSave::Save("Cost", "lots");
    KeyValueSave::Save("WeaponItems", int32_t(3));
    KeyValueSave::Save("BackpackItems", true);
    InventoryManager* inventory = MakeInventory(false, bag);
    // Set before the frame that loads. The stored weapon value is a number, not a list, so this
    // cell must remain as the default.
    inventory->WeaponItems[1] = Cell(gun, 1, 100);
    engine::Loop::Frame();
    EXPECT_EQ(inventory->Cost, 1000000);
    EXPECT_TRUE(engine::Log::Contains("Kept the save file as it was"));
    EXPECT_EQ(Titles(inventory->WeaponItems), (std::vector<std::string>{"", "冲锋枪", ""}));
    EXPECT_EQ(inventory->BackpackItems.size(), 17u);

    // A negative amount has the right type, so it is corrected to 0 and does not bring back the
    // starting 1000000 as the text did.
    KeyValueSave::Save("Cost", int32_t(-50));
    inventory->Load();
    EXPECT_EQ(inventory->Cost, 0);
    EXPECT_TRUE(engine::Log::Contains("-50 coins, read as 0"));
}

}  // namespace
