// The shipped item catalogue: it loads cleanly and holds what the raid and the camp rely on.
#include <set>

#include "EngineTest.hpp"
#include "content/Game.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "engine/ui/Sprite.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Common.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryLoadout.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/MapInfo.hpp"

namespace {

// Loads the real content directory anew for each test and checks rules that tie its objects
// together, such as titles used as references, sprite names and minimum counts. SetUp installs the
// content and looks up the "MainData" library, which the tests then walk by type; maps and items
// come from it, while the first-run loadout is fetched from the asset database by name. The last
// test goes further and starts an inventory from that loadout, saves it and loads it into a second
// one. TearDown empties the asset database, so library is valid only within a test.
struct CatalogueTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        content::Install(HOLDOUT_SOURCE_DIR "/content");
        library = engine::AssetDatabase::Get<engine::DataLibrary>("MainData");
        // A fatal failure in SetUp keeps the test body from running, so the tests use library
        // without checking it.
        ASSERT_NE(library, nullptr);
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    template <class T>
    std::vector<T*> All() const {
        return library->GetAllOfType<T>();
    }
    // Pass a loadout to start with its items, or null to start from what was saved.
    InventoryManager* StartInventory(const InventoryLoadout* loadout) {
        InventoryManager* inventory;
        {
            // The manager must not wake before its library and loadout are in place. The inner
            // block ends the scope ahead of the frame, in which the manager starts and loads.
            engine::BuildScope scope;
            inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
            inventory->MainData = library;
            if (loadout) loadout->ApplyTo(*inventory);
        }
        engine::Loop::Frame();
        return inventory;
    }
    engine::DataLibrary* library = nullptr;
};

TEST_F(CatalogueTest, LoadsWithoutErrorsAndEveryTitleIsUnique) {
    // Loading has already happened in SetUp, so its messages are in the log by now. Only lines of
    // level Error count.
    for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    std::set<std::string> titles;
    // Items are looked up by title, so a second object with the same title would make the lookup
    // ambiguous; insert reports it by returning false.
    for (engine::DataObject* object : library->objects())
        EXPECT_TRUE(titles.insert(object->title()).second) << object->title();
    // A lower bound, so that a library that came up nearly empty doesn't pass the loops above
    // unnoticed.
    EXPECT_GE(All<InventoryItem>().size(), 50u);
}

TEST_F(CatalogueTest, EveryIconNamesASprite) {
    auto sprite = [](const std::string& name) { return engine::AssetDatabase::TryGet<engine::ui::Sprite>(name); };
    for (engine::DataObject* object : library->objects()) {
        // Other kinds of data object are skipped, so their icon may be left unset.
        if (!dynamic_cast<InventoryItem*>(object) && !dynamic_cast<MapInfo*>(object)) continue;
        EXPECT_NE(sprite(object->icon()), nullptr) << object->title() << ": " << object->icon();
    }
    for (MapInfo* map : All<MapInfo>()) EXPECT_NE(sprite(map->WeatherSprite), nullptr) << map->title();
}

TEST_F(CatalogueTest, EveryGunFiresAnAmmunitionItemAndHasFourWearTiers) {
    ASSERT_GE(All<InventoryItem_Weapon>().size(), 5u);
    for (InventoryItem_Weapon* gun : All<InventoryItem_Weapon>()) {
        // A gun names its ammunition by title, so a misspelt name shows up only when it is looked
        // up, as here.
        EXPECT_NE(library->GetByTitle<InventoryItem_Ammo>(gun->Ammo), nullptr) << gun->title();
        // Ends the test on a gun without data, because the next line reads through it.
        ASSERT_TRUE(gun->Data) << gun->title();
        EXPECT_GE(gun->Data->upgrades.size(), 4u) << gun->title();
        EXPECT_GT(gun->MaxHealth, 0) << gun->title();
        EXPECT_GT(gun->MaxCapacity, 0) << gun->title();
    }
}

TEST_F(CatalogueTest, LootHasEveryQualityAndTheScoreItem) {
    std::set<ItemQuality> qualities;
    for (InventoryItem_Common* loot : All<InventoryItem_Common>()) qualities.insert(loot->Quality);
    // Exactly four different values must occur among the common items; a quality that no item uses
    // brings the count down to three.
    EXPECT_EQ(qualities.size(), 4u);
    auto* star = library->GetByTitle<InventoryItem_Common>("非洲之星");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Quality, ItemQuality::Legendary);
    // Found ammunition arrives 300 at a time and must fit one stack.
    for (InventoryItem_Ammo* ammo : All<InventoryItem_Ammo>()) EXPECT_GE(ammo->OverlayQuantity, 300) << ammo->title();
}

TEST_F(CatalogueTest, EveryEnemyTierDropsSomething) {
    std::set<EnemyTier> tiers;
    // Generic because each call passes a vector of a different item type. Shop items are left out,
    // so a tier covered by shop goods alone counts as missing.
    auto collect = [&](const auto& items) {
        for (const InventoryItem* item : items)
            if (!item->IsShop) tiers.insert(item->GetEnemyTier);
    };
    collect(All<InventoryItem_Head>());
    collect(All<InventoryItem_Costume>());
    collect(All<InventoryItem_Backpack>());
    collect(All<InventoryItem_Weapon>());
    // Compares whole sets: a missing tier fails, and so does an item with a tier other than these
    // three.
    EXPECT_EQ(tiers, (std::set<EnemyTier>{EnemyTier::Regular, EnemyTier::Elite, EnemyTier::Boss}));
}

TEST_F(CatalogueTest, MapsAndTheFirstRunLoadout) {
    const auto maps = All<MapInfo>();
    ASSERT_GE(maps.size(), 2u);
    std::set<int> worlds;
    int locked = 0;
    for (MapInfo* map : maps) {
        worlds.insert(map->WorldIndex);
        locked += map->IsOpen ? 0 : 1;
        EXPECT_GT(map->GameOverTime, 240) << map->title();  // two difficulty steps take 120 s each
    }
    // Two maps sharing a WorldIndex would make the set smaller than the list.
    EXPECT_EQ(worlds.size(), maps.size());
    EXPECT_EQ(locked, 1);

    auto* loadout = engine::AssetDatabase::Get<InventoryLoadout>("FirstRunLoadout");
    ASSERT_NE(loadout, nullptr);
    EXPECT_EQ(loadout->CostumeItems.size(), 3u);
    EXPECT_EQ(loadout->WeaponItems.size(), 3u);
    EXPECT_EQ(loadout->ArmorItems.size(), 2u);
    // The third costume slot is the backpack's; the inventory test below reads its capacity from
    // that same index.
    ASSERT_TRUE(loadout->CostumeItems[2].item);
    EXPECT_EQ(loadout->CostumeItems[2].item->_ItemType, Inventory_ItemType::Backpack);
    ASSERT_TRUE(loadout->WeaponItems[0].item);
    EXPECT_EQ(loadout->WeaponItems[0].item->_SlotType, Inventory_SlotType::Equipment_Weapon);
}

TEST_F(CatalogueTest, TheFirstRunLoadoutStartsAnInventoryThatSavesAndLoads) {
    auto* loadout = engine::AssetDatabase::Get<InventoryLoadout>("FirstRunLoadout");
    ASSERT_NE(loadout, nullptr);
    InventoryManager* inventory = StartInventory(loadout);
    const auto* backpack = dynamic_cast<const InventoryItem_Backpack*>(inventory->CostumeItems[2]->ItemData);
    ASSERT_NE(backpack, nullptr);
    // The worn backpack sets the list sizes: a capacity of 20 would give 25 backpack cells, as
    // five come on top. The safe box gets no such extra.
    EXPECT_EQ(int(inventory->BackpackItems.size()), backpack->Capacity + 5);
    EXPECT_EQ(int(inventory->SafeBoxItems.size()), backpack->SafeBoxCapacity);
    const Inventory_Item& firstGun = *inventory->WeaponItems[0];
    EXPECT_EQ(firstGun.Health, firstGun.ItemData->MaxDurability());
    EXPECT_GE(inventory->WeaponItems[2]->Quantity, 1);
    ASSERT_NE(library->GetByTitle<InventoryItem_Ammo>("9mm手枪弹"), nullptr);
    // Adds 60 rounds ahead of Save, so the round trip also covers a change made after the start.
    EXPECT_TRUE(inventory->TryAdd(0, library->GetByTitle<InventoryItem_Ammo>("9mm手枪弹"), 60, true));

    inventory->Save();
    // The saved data has to survive this reset, since the second manager gets no loadout and has
    // nothing else to load from.
    engine::KeyValueSave::Reset();
    InventoryManager* again = StartInventory(nullptr);
    for (auto [a, b] : {std::pair{&inventory->CostumeItems, &again->CostumeItems},
                        std::pair{&inventory->WeaponItems, &again->WeaponItems},
                        std::pair{&inventory->BackpackItems, &again->BackpackItems}}) {
        // Sizes must match before the loop indexes both lists. Cells are compared by their saved
        // form, as the two managers hold separate cell objects.
        ASSERT_EQ(a->size(), b->size());
        for (size_t i = 0; i < a->size(); ++i) EXPECT_EQ((*a)[i]->GetSaveItem(), (*b)[i]->GetSaveItem()) << i;
    }
}

}  // namespace
