// What cells and the inventory are worth, the wear of an evacuation and the loss of a failed raid.
#include <climits>

#include "InventoryFixture.hpp"

namespace {

using InventoryValuationTest = InventoryFixture;

// Worth is cost times health over maximum health, cut to a whole number. The float arithmetic is
// part of the expectation: 53 of 100 at a cost of 1500 is exactly 795 on paper, but 794 is
// required. Changing the type or the order of the operations can shift such values by one.
TEST_F(InventoryValuationTest, WornKindsAreWorthTheirShareInSinglePrecision) {
    struct Case {
        int maxHealth, cost, health, value;
    } cases[] = {
        {100, 1000, 37, 370}, {100, 1000, 0, 0}, {100, 1000, 100, 1000},
        // Single precision rounds these across the integer where double precision would not.
        {100, 1500, 29, 435}, {100, 1500, 53, 794}, {100, 2400, 41, 984},
        // No durability at all: nothing, not a division by zero.
        {0, 1000, 50, 0},
        // Saturates instead of overflowing.
        {1, 2000000000, 5, INT_MAX},
    };
    auto* gun = Gun("突击步枪", 0, 0);
    auto* helmet = Item<InventoryItem_Helmet>("战术头盔");
    auto* armour = Item<InventoryItem_Armour>("防弹衣");
    for (const Case& c : cases) {
        // The three wearing kinds share one set of numbers, so a formula changed for just one of
        // them shows up here.
        gun->MaxHealth = helmet->MaxHealth = armour->MaxHealth = c.maxHealth;
        gun->Cost = helmet->Cost = armour->Cost = c.cost;
        for (const InventoryItem* item : {static_cast<const InventoryItem*>(gun), static_cast<const InventoryItem*>(helmet),
                                          static_cast<const InventoryItem*>(armour)})
            EXPECT_EQ(Cell(item, 1, c.health)->GetCost(), c.value)
                << item->title() << " " << c.health << "/" << c.maxHealth << " of " << c.cost;
    }
}

TEST_F(InventoryValuationTest, OtherKindsAreWorthTheirCostPerUnit) {
    auto* ammo = Item<InventoryItem_Ammo>("9mm手枪弹", 5, 300);
    EXPECT_EQ(Cell(ammo, 12)->GetCost(), 60);
    auto* gold = Item<InventoryItem_Common>("金条", 2000000000, 10);
    // Three times 2000000000 is far beyond an int, so the value stops at INT_MAX.
    EXPECT_EQ(Cell(gold, 3)->GetCost(), INT_MAX);
    // Same object and same C++ class, only the stored kind is different, and the worth drops to 0.
    // The valuation therefore goes by this field, and a kind it does not handle is worth nothing.
    gold->_ItemType = Inventory_ItemType(12);
    EXPECT_EQ(Cell(gold, 3)->GetCost(), 0);
    EXPECT_EQ(NewCell()->GetCost(), 0);
}

// Starts a raid inventory with empty carried lists, 7 backpack cells and 2 in the safe box, which
// the tests then fill by hand. The helmet's maximum health is set to 10 because its worth is a
// share of that; a cell with health 10 counts in full.
struct InventorySumsTest : InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        gun = Gun("冲锋枪", 1000, 100, "9mm手枪弹");
        ammo = Item<InventoryItem_Ammo>("9mm手枪弹", 5, 300);
        gold = Item<InventoryItem_Common>("金条", 300, 10);
        star = Item<InventoryItem_Common>("非洲之星", 5000);
        helmet = Item<InventoryItem_Helmet>("头盔", 200);
        helmet->MaxHealth = 10;
        inventory = StartInventory(true, Bag("背包", 2, 2));
    }
    InventoryItem_Weapon* gun;
    InventoryItem_Ammo* ammo;
    InventoryItem_Common* gold;
    InventoryItem_Common* star;
    InventoryItem_Helmet* helmet;
    InventoryManager* inventory;
};

TEST_F(InventorySumsTest, EachSumCountsItsListsAndCells) {
    inventory->Cost = 7;
    inventory->WeaponItems[0] = Cell(gun, 1, 50);                 // 500, brought
    inventory->ArmorItems[0] = Cell(helmet, 1, 10, true);         // 200, found, worn
    inventory->BackpackItems[0] = Cell(ammo, 12, 0, true);        // 60, found
    inventory->BackpackItems[1] = Cell(gold, 2);                  // 600, brought
    inventory->BackpackItems[2] = Cell(star, 1, 0, true);         // 5000, found
    inventory->SafeBoxItems[0] = Cell(star, 1, 0, true);          // 5000, found
    inventory->SafeBoxItems[1] = Cell(star, 1);                   // 5000, brought
    inventory->CwarehouseItems[0] = Cell(gold, 10);               // 3000, warehouse

    // Counts what is marked as found, whether worn, in the backpack or in the safe box: helmet,
    // ammunition and two stars.
    EXPECT_EQ(inventory->GetTrophyCost(), 200 + 60 + 5000 + 5000);
    // Counts found and brought items alike, but leaves out the ammunition and the helmet. What
    // remains is the half-worn gun, the gold and all three stars.
    EXPECT_EQ(inventory->GetGameCost(), 500 + 600 + 5000 * 3);
    // Like the first sum but without the worn helmet, so only the backpack and the safe box count.
    EXPECT_EQ(inventory->GetOnGameCost(), 60 + 5000 + 5000);
    EXPECT_EQ(inventory->Search非洲之星(), 2);
    // Adds the coins and the warehouse to the two bags, ammunition included. The equipped gun and
    // helmet are not part of it.
    EXPECT_EQ(inventory->GetAllCost(), 7 + 60 + 600 + 5000 * 3 + 3000);
}

TEST_F(InventorySumsTest, SumsSaturateInsteadOfWrapping) {
    auto* bar = Item<InventoryItem_Common>("大金砖", 2000000000);
    inventory->Cost = INT_MAX;
    // Two bars make 4000000000, above INT_MAX on their own. They are marked as found so that
    // GetOnGameCost counts them as well.
    inventory->BackpackItems[0] = Cell(bar, 1, 0, true);
    inventory->BackpackItems[1] = Cell(bar, 1, 0, true);
    EXPECT_EQ(inventory->GetGameCost(), INT_MAX);
    EXPECT_EQ(inventory->GetOnGameCost(), INT_MAX);
    EXPECT_EQ(inventory->GetAllCost(), INT_MAX);
}

TEST_F(InventoryValuationTest, ARaidRecordsTheCarriedValueWithoutAmmunitionWhenItStarts) {
    auto* gun = Gun("冲锋枪", 1000, 100);
    auto* ammo = Item<InventoryItem_Ammo>("9mm手枪弹", 5, 300);
    InventoryManager* raid = MakeInventory(true);
    raid->WeaponItems[0] = Cell(gun, 1, 40);
    // Ammunition in a weapon slot would add 100 x 5 = 500. The recorded value must stay at 400,
    // the gun's 40 percent of 1000.
    raid->WeaponItems[1] = Cell(ammo, 100);
    // The value is recorded when the raid starts, which happens in this frame, so the cells have
    // to be in place before it.
    engine::Loop::Frame();
    EXPECT_EQ(raid->GameStartCost, 400);
}

TEST_F(InventoryValuationTest, TheCampClearsTheFoundMarksItStartsWith) {
    auto* gun = Gun("冲锋枪", 1000, 100);
    InventoryManager* camp = MakeInventory(false);
    camp->WeaponItems[0] = Cell(gun, 1, 40, true);
    camp->CostumeItems[0] = Cell(Item<InventoryItem_Common>("帽子"), 1, 0, true);
    engine::Loop::Frame();
    EXPECT_FALSE(camp->WeaponItems[0]->IsGame);
    EXPECT_TRUE(camp->CostumeItems[0]->IsGame);  // only the weapon, backpack and safe-box lists
    // The gun is worth 400, but the starting value is recorded only for a raid and stays 0 in the
    // camp.
    EXPECT_EQ(camp->GameStartCost, 0);
}

// The inventory is started as a raid and the difficulty is left to each test, because
// SetWeaponAbrasion takes the amount of wear from it. The helmet gets a durability so that its
// staying unchanged means something.
struct WearTest : InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        gun = Gun("冲锋枪", 1000, 100);
        medicine = Item<InventoryItem_Medicine>("绷带", 10, 10);
        helmet = Item<InventoryItem_Helmet>("头盔", 10);
        helmet->MaxHealth = 100;
        inventory = StartInventory(true, Bag("背包", 3, 1));
    }
    InventoryItem_Weapon* gun;
    InventoryItem_Medicine* medicine;
    InventoryItem_Helmet* helmet;
    InventoryManager* inventory;
};

TEST_F(WearTest, WearsByDifficultyAndNeverBelowZero) {
    // Pairs of difficulty and health left from 100: the wear is 10, 15 and 20 for difficulties 0
    // to 2. Numbers outside that range, 3 and -1, wear by 10 like difficulty 0.
    const std::pair<int, int> cases[] = {{0, 90}, {1, 85}, {2, 80}, {3, 90}, {-1, 90}};
    for (auto [difficulty, left] : cases) {
        SetDifficulty(difficulty);
        // A fresh gun for each pass, since wear from the previous one would otherwise add up.
        inventory->WeaponItems[0] = Cell(gun, 1, 100);
        inventory->SetWeaponAbrasion();
        EXPECT_EQ(inventory->WeaponItems[0]->Health, left) << "difficulty " << difficulty;
    }
    SetDifficulty(2);
    // 15 - 20 would be -5 and is held at 0. The INT_MIN below checks the order of the steps:
    // subtracting first in int would overflow before the limit could apply.
    inventory->WeaponItems[1] = Cell(gun, 1, 15);
    inventory->SetWeaponAbrasion();
    EXPECT_EQ(inventory->WeaponItems[1]->Health, 0);
    inventory->WeaponItems[1]->Health = INT_MIN;  // never wraps around
    inventory->SetWeaponAbrasion();
    EXPECT_EQ(inventory->WeaponItems[1]->Health, 0);
}

TEST_F(WearTest, WearsWhatWasCarriedInAndEveryEquippedGunButNotLootedGunsInTheBags) {
    SetDifficulty(0);
    inventory->WeaponItems[0] = Cell(gun, 1, 50, true);   // looted, then equipped: worn
    inventory->WeaponItems[2] = Cell(medicine, 3, 40);     // the medicine slot too
    inventory->ArmorItems[0] = Cell(helmet, 1, 50);        // helmets wear by damage only
    inventory->BackpackItems[0] = Cell(gun, 1, 50, true);  // looted in this raid
    inventory->BackpackItems[1] = Cell(gun, 1, 50);        // brought along
    inventory->SafeBoxItems[0] = Cell(gun, 1, 50);
    // The weapon list wears whatever the marks say, while in the backpack and the safe box a found
    // mark spares the gun. With a wear of 10, that gives 40 for the looted gun in the slot and 50
    // for the one in the backpack.
    inventory->SetWeaponAbrasion();
    EXPECT_EQ(inventory->WeaponItems[0]->Health, 40);
    EXPECT_EQ(inventory->WeaponItems[2]->Health, 30);
    EXPECT_EQ(inventory->ArmorItems[0]->Health, 50);
    EXPECT_EQ(inventory->BackpackItems[0]->Health, 50);
    EXPECT_EQ(inventory->BackpackItems[1]->Health, 40);
    EXPECT_EQ(inventory->SafeBoxItems[0]->Health, 40);
}

TEST_F(WearTest, AFailedRaidEmptiesTheCarriedListsAndKeepsTheSafeBoxAndWhatIsWorn) {
    auto* gold = Item<InventoryItem_Common>("金条", 300, 10);
    inventory->WeaponItems[0] = Cell(gun, 1, 50);
    inventory->WeaponItems[2] = Cell(medicine, 3);
    inventory->ArmorItems[0] = Cell(helmet, 1, 50);
    inventory->BackpackItems[3] = Cell(gold, 4, 0, true);
    inventory->SafeBoxItems[0] = Cell(gold, 2, 0, true);
    // Keeps the handle of the worn backpack, so the last check can require the very same cell and
    // not just an equal one.
    InventoryCell worn = inventory->CostumeItems[2];
    const size_t cells = inventory->BackpackItems.size();

    inventory->ClearGetInGameItem();
    // The lists are emptied cell by cell and keep their lengths. The backpack is still worn, so
    // its cell count must not shrink either.
    for (const InventoryList* list : {&inventory->WeaponItems, &inventory->ArmorItems, &inventory->BackpackItems})
        for (const InventoryCell& cell : *list) EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(inventory->WeaponItems.size(), 3u);
    EXPECT_EQ(inventory->ArmorItems.size(), 2u);
    EXPECT_EQ(inventory->BackpackItems.size(), cells);
    // This gold was found in the raid that failed, and it stays because the safe box is not
    // touched.
    EXPECT_EQ(inventory->SafeBoxItems[0]->Quantity, 2);
    EXPECT_EQ(inventory->CostumeItems[2], worn);
}

}  // namespace
