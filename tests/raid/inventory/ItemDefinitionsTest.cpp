// Item definitions: names, quality, drop texts and descriptions of every kind, the quality tints, and
// the checks made when definitions are loaded from data.
#include <fstream>

#include "InventoryFixture.hpp"
#include "engine/assets/AssetReader.hpp"
#include "raid/inventory/InventoryAssets.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/zarn/ZarnCore.hpp"

using engine::Color;

namespace {

// Checks the exact Chinese texts, colours and repaired fields that item definitions give, so a
// changed space or line break in a description fails here. The first group of tests builds
// definitions in memory through the fixture's helpers, sets their public fields and compares what
// the getters return. Data adds the weapon figures that a gun's texts read through its Data
// reference. The second group writes JSON into the temporary folder, loads it through the shared
// asset database, and then looks the definitions up by type and name. That database is static, so
// it must be emptied and the item types registered before a load.
struct ItemDefinitionsTest : InventoryFixture {
    // Makes weapon data with two upgrade steps, the second with doubled damage and the same fire
    // rate, since u is reused. Data(8, 12, 1.5f) holds 8 - 12 and then 16 - 24, so a text that
    // read the wrong step would show. Ownership passes to Add, and the caller gets a plain pointer
    // to set on a gun.
    WeaponData* Data(int low, int high, float rate) {
        auto data = std::make_unique<WeaponData>();
        WeaponUpgrade u;
        u.damage = {low, high};
        u.fireRate = rate;
        data->upgrades.push_back(u);
        u.damage = {low * 2, high * 2};
        data->upgrades.push_back(u);
        return Add(std::move(data), "WeaponData", "weapon.test");
    }
};

TEST_F(ItemDefinitionsTest, QualityNameAndTintFallBackToGeneralOutsideTheTable) {
    struct Case {
        int quality;
        const char* name;
        Color tint;
    } cases[] = {
        {0, "普通", ZarnCore::QualityColorGeneral},   {1, "精制", ZarnCore::QualityColorRefine},
        {2, "稀有", ZarnCore::QualityColorRare},      {3, "传说", ZarnCore::QualityColorLegendary},
        {4, "普通", ZarnCore::QualityColorGeneral},   {-1, "普通", ZarnCore::QualityColorGeneral},
    };
    // One item serves all the cases, because name and tint are worked out from Quality at each
    // call.
    auto* item = Item<InventoryItem_Common>("螺丝钉");
    for (const Case& c : cases) {
        // The cast puts numbers such as 4 and -1 into the field, which no named quality would
        // give. Both must then read as quality 0 instead of indexing past the table.
        item->Quality = ItemQuality(c.quality);
        EXPECT_EQ(item->GetQuality(), c.name) << c.quality;
        EXPECT_EQ(item->GetQualityColor(), c.tint) << c.quality;
    }
    // The loop compares against the same constants the code uses, so it would not notice a changed
    // tint. This line pins one of them to its numbers.
    EXPECT_EQ(ZarnCore::QualityColorRare, Color(1, 0.1030787f, 0, 0.298f));
}

TEST_F(ItemDefinitionsTest, EnemyTierNamesAndUnknownTiers) {
    auto* item = Item<InventoryItem_Common>("螺丝钉");
    // Unlike a quality, a tier outside 0 to 2 does not fall back to the first name: it has a text
    // of its own, tested on both sides of the range.
    const std::pair<int, const char*> cases[] = {
        {0, "普通丧尸"}, {1, "精英丧尸"}, {2, "BOSS丧尸"}, {3, "未知"}, {-1, "未知"}};
    for (auto [tier, name] : cases) {
        item->GetEnemyTier = EnemyTier(tier);
        EXPECT_EQ(item->GetEnemyTierName(), name) << tier;
    }
}

TEST_F(ItemDefinitionsTest, CosmeticsDescribeWhereTheyDropOnlyWhenNotSoldInTheShop) {
    auto* head = Item<InventoryItem_Head>("骷髅面具", 800);
    auto* costume = Item<InventoryItem_Costume>("防化服", 900);
    auto* map = Add(std::make_unique<MapInfo>(), "MapInfo", "化工厂");
    map->SetTitle("化工厂");

    EXPECT_EQ(head->GetShopDes(), "");
    EXPECT_EQ(costume->GetShopDes(), "");

    // Clearing IsShop is what brings the drop text in. No map or tier has been set on the mask, so
    // the text names all maps and the ordinary tier 0.
    head->IsShop = false;
    EXPECT_EQ(head->GetShopDes(), "获取地点：全部地图\n获取方式：普通丧尸");
    costume->IsShop = false;
    costume->GetEnemyTier = EnemyTier::Boss;
    // With a map set, the place line shows that map's title instead of the text for all maps.
    costume->GetEnemyMap.Set(map);
    EXPECT_EQ(costume->GetShopDes(), "获取地点：化工厂\n获取方式：BOSS丧尸");
    // The drop place belongs to the shop text alone. The general description keeps to the price,
    // even for an item that is not sold.
    EXPECT_EQ(costume->GetDes(), "价值：900<sprite=0>");
}

TEST_F(ItemDefinitionsTest, EveryKindNamesAndDescribesItself) {
    auto* gun = Gun("冲锋枪", 650, 100, "9mm手枪弹");
    gun->MaxCapacity = 30;
    gun->Data.Set(Data(8, 12, 1.5f));
    auto* helmet = Item<InventoryItem_Helmet>("战术头盔", 450);
    helmet->MaxHealth = 120;
    // LoseDamage is shown directly as the protection percentage: 30 here becomes 30% in both
    // helmet texts.
    helmet->LoseDamage = 30;
    auto* armour = Item<InventoryItem_Armour>("防弹衣", 800);
    armour->MaxHealth = 80;
    armour->LoseDamage = 10;
    auto* bag = Bag("登山背包", 8, 2);
    bag->Cost = 200;
    auto* medicine = Item<InventoryItem_Medicine>("绷带", 100, 10);
    medicine->AddHealth = 20;
    medicine->AddTime = 1;
    auto* ammo = Item<InventoryItem_Ammo>("9mm手枪弹", 5, 300);
    auto* key = Item<InventoryItem_key>("红色门禁卡", 999);
    auto* loot = Item<InventoryItem_Common>("金条", 120);

    // The # in a worn item's or weapon's description holds the place of current durability, which
    // belongs to a cell and not to the shared definition. The shop text shows the full value
    // alone, since goods on sale have no wear to report.
    struct Case {
        // The calls go through the base type, so the table also proves that each kind supplies its
        // own texts when the caller does not know which kind it holds.
        const InventoryItem* item;
        const char* name;
        const char* des;
        const char* shopDes;
    } cases[] = {
        {gun, "冲锋枪（9mm手枪弹）",
         "可靠性：#/100\n伤害：8 - 12\n弹容量：30发\n射速：1.5发/s\n价值：650<sprite=0>",
         "可靠性：100  伤害：8 - 12\n弹容量：30发    射速：1.5发/s"},
        {helmet, "战术头盔", "防护值：30%\n可靠性：#/120\n价值：450<sprite=0>", "防护值：30%\n可靠性：120"},
        {armour, "防弹衣", "防护值：10%\n可靠性：#/80\n价值：800<sprite=0>", "防护值：10%\n可靠性：80"},
        {bag, "登山背包", "背包：+8格\n安全箱：2格\n价值：200<sprite=0>", "背包：+8格\n安全箱：2格"},
        {medicine, "绷带", "生命值：+20\n使用时间：1s\n价值：100<sprite=0>", "生命值：+20\n使用时间：1s"},
        {ammo, "9mm手枪弹", "价值：5<sprite=0>", "购买武器弹药"},
        {key, "红色门禁卡", "开启对应的房屋\n价值：999<sprite=0>", "开启对应的房屋\n"},
        {loot, "金条", "价值：120<sprite=0>", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->GetName(), c.name);
        EXPECT_EQ(c.item->GetDes(), c.des) << c.name;
        EXPECT_EQ(c.item->GetShopDes(), c.shopDes) << c.name;
    }
}

TEST_F(ItemDefinitionsTest, WeaponTextsWithoutAmmunitionOrData) {
    auto* gun = Gun("土制手枪", 10, 50);
    // The full-width brackets stay even when no ammunition is named.
    EXPECT_EQ(gun->GetName(), "土制手枪（）");
    // Without weapon data, damage and fire rate read as zero and the missing reference is not
    // followed. Durability 50 still appears because it is kept on the gun itself.
    EXPECT_EQ(gun->GetShopDes(), "可靠性：50  伤害：0 - 0\n弹容量：0发    射速：0发/s");
}

TEST_F(ItemDefinitionsTest, CellDescriptionShowsItsOwnDurability) {
    auto* gun = Gun("冲锋枪", 650, 100, "9mm手枪弹");
    gun->Data.Set(Data(8, 12, 2.0f));
    // The third argument is the cell's own durability, 37, against the gun's full 100.
    InventoryCell cell = Cell(gun, 1, 37);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // first line and leaves the rest of the text free.
    EXPECT_EQ(cell->GetDes().rfind("可靠性：37/100\n", 0), 0u) << cell->GetDes();
    auto* helmet = Item<InventoryItem_Helmet>("头盔", 5);
    helmet->MaxHealth = 60;
    // Durability above the maximum is shown as it stands, 100/60, and not cut down to 60.
    // LoseDamage was left unset, which gives the 0%.
    EXPECT_EQ(Cell(helmet, 1, 100)->GetDes(), "防护值：0%\n可靠性：100/60\n价值：5<sprite=0>");
    EXPECT_EQ(NewCell()->GetDes(), "");
}

TEST_F(ItemDefinitionsTest, WeaponListsTheAmmunitionOfItsLibraryInLibraryOrder) {
    auto* gun = Gun("手枪", 10, 50);
    Item<InventoryItem_Ammo>("9mm手枪弹");
    // An item that is not ammunition stands between the two that are, to show that it is passed
    // over.
    Item<InventoryItem_Common>("金条");
    Item<InventoryItem_Ammo>("12号霰弹");
    // The order is that of adding. Sorting the names would put 12 before 9 and fail.
    EXPECT_EQ(gun->GetFilteredTypeList(), (std::vector<std::string>{"9mm手枪弹", "12号霰弹"}));
}

TEST(ZarnCoreTest, NumberHelpers) {
    EXPECT_TRUE(ZarnCore::IsOdd(7));
    // In C++ -3 % 2 is -1, so a test for a remainder equal to 1 would call negative odd numbers
    // even.
    EXPECT_TRUE(ZarnCore::IsOdd(-3));
    EXPECT_FALSE(ZarnCore::IsOdd(0));
    EXPECT_FALSE(ZarnCore::IsOdd(8));

    // A zero vector has no direction; its angle is defined as 0.
    EXPECT_EQ(ZarnCore::RadToDeg({0, 0}, true), 0.0f);
    EXPECT_NEAR(ZarnCore::RadToDeg({0, 1}, false), 90.0f, 1e-4f);
    EXPECT_NEAR(ZarnCore::RadToDeg({0, -1}, false), -90.0f, 1e-4f);
    // The flag picks the range. The same downward vector gives -90 without it, and with it -90 +
    // 360 = 270.
    EXPECT_NEAR(ZarnCore::RadToDeg({0, -1}, true), 270.0f, 1e-4f);

    // Despite its name, DegToRad returns a direction vector for an angle in degrees: 90 gives (0,
    // 1), within float rounding.
    const engine::Vector2 v = ZarnCore::DegToRad(-270.0f);  // reduced to 90
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    // Angles above a full turn are reduced too: 720 is two whole turns, which points along x like
    // 0.
    EXPECT_NEAR(ZarnCore::DegToRad(720.0f).x, 1.0f, 1e-5f);
}

struct ItemAssetsTest : EngineTest {
    // Clearing comes before registering and loading, so definitions left in the static database by
    // an earlier test cannot answer a look-up here.
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        RegisterInventoryAssetTypes();
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    void Load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement. The text is
        // therefore fully written before the next line reads the folder.
        std::ofstream(TempDir() + "/items.json") << text;
        engine::AssetDatabase::LoadDirectory(TempDir());
    }
};

TEST_F(ItemAssetsTest, ReadsEveryFieldByNameOrNumber) {
    // Enum fields are given both ways: Quality and GetEnemyTier by name, _SlotType by number. Data
    // and GetEnemyMap hold the names of other assets in the same file, which loading must turn
    // into references.
    Load(R"({"assets": [
        {"type": "MapInfo", "name": "废弃小镇", "IsOpen": true, "SceneIndex": 2, "WorldIndex": 0,
         "GameOverTime": 900, "DifficultyCost": 5000, "WeatherSprite": "weather_sunny"},
        {"type": "WeaponData", "name": "weapon.rifle", "id": "rifle",
         "upgrades": [{"damage": {"firstValue": 18, "secondValue": 24}, "fireRate": 6}]},
        {"type": "InventoryItem_Weapon", "name": "突击步枪", "icon": "item_rifle", "Quality": "Rare",
         "_ItemType": "Weapon", "_SlotType": 0, "Cost": 6000, "IsShop": false, "GetEnemyTier": "Elite",
         "GetEnemyMap": "废弃小镇", "MaxHealth": 120, "MaxCapacity": 30, "Data": "weapon.rifle",
         "Ammo": "5.56mm步枪弹", "ReloadAmmoTime": 1.8}
    ]})");
    auto* gun = engine::AssetDatabase::Get<InventoryItem_Weapon>("突击步枪");
    ASSERT_NE(gun, nullptr);
    // The JSON has no title, so the asset's name stands in for it.
    EXPECT_EQ(gun->title(), "突击步枪");
    EXPECT_EQ(gun->icon(), "item_rifle");
    EXPECT_EQ(gun->Quality, ItemQuality::Rare);
    EXPECT_EQ(gun->_SlotType, Inventory_SlotType::Equipment_Weapon);
    EXPECT_EQ(gun->Cost, 6000);
    EXPECT_FALSE(gun->IsShop);
    // IsWorkshop is absent from the JSON, and an absent field keeps its default.
    EXPECT_TRUE(gun->IsWorkshop);
    EXPECT_EQ(gun->GetEnemyTier, EnemyTier::Elite);
    EXPECT_EQ(gun->GetEnemyMapName(), "废弃小镇");
    EXPECT_FLOAT_EQ(gun->ReloadAmmoTime, 1.8f);
    // This text joins both assets: 120 and 30 come from the rifle, 18 - 24 and 6 from the weapon
    // data it refers to.
    EXPECT_EQ(gun->GetShopDes(), "可靠性：120  伤害：18 - 24\n弹容量：30发    射速：6发/s");
    auto* map = engine::AssetDatabase::Get<MapInfo>("废弃小镇");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsOpen);
    EXPECT_EQ(map->DifficultyCost, 5000);
    EXPECT_FALSE(engine::Log::Contains("", engine::LogLevel::Error));
}

TEST_F(ItemAssetsTest, PutsRightATypeThatDisagreesWithItsKindAndAStackSizeBelowOne) {
    Load(R"({"assets": [
        {"type": "InventoryItem_Armour", "name": "防弹衣", "_ItemType": "Common", "MaxHealth": 80, "Cost": 800},
        {"type": "InventoryItem_Common", "name": "螺丝钉", "OverlayQuantity": 0},
        {"type": "InventoryItem_Helmet", "name": "纸头盔", "_ItemType": "Helmet", "MaxHealth": 0}
    ]})");
    auto* armour = engine::AssetDatabase::Get<InventoryItem_Armour>("防弹衣");
    // The kind named by "type" wins over a contradicting _ItemType. The value is repaired and also
    // reported under the asset's name and field.
    EXPECT_EQ(armour->_ItemType, Inventory_ItemType::Armour);
    EXPECT_TRUE(engine::Log::Contains("防弹衣._ItemType", engine::LogLevel::Error));
    // A stack size of 0 is raised to 1, the smallest that can hold the item.
    EXPECT_EQ(engine::AssetDatabase::Get<InventoryItem_Common>("螺丝钉")->OverlayQuantity, 1);
    EXPECT_TRUE(engine::Log::Contains("螺丝钉.OverlayQuantity", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("纸头盔.MaxHealth", engine::LogLevel::Error));
    // A worn kind without durability is worth nothing rather than dividing by zero.
    InventoryCell cell = NewCell();
    cell->ItemData = engine::AssetDatabase::Get<InventoryItem_Helmet>("纸头盔");
    // Health above zero makes sure the worth of 0 comes from the missing maximum and not from a
    // worn-out item.
    cell->Health = 10;
    EXPECT_EQ(cell->GetCost(), 0);
}

}  // namespace
