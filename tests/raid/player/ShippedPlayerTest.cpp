// The shipped player content: every gun of the catalogue has four wear tiers whose damage falls with
// wear, a gun template and a bullet; every costume, head and backpack has its model, and so does the
// template character that stands in for a missing costume; the player template dresses and arms itself
// from the first-run loadout.
#include <set>

#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "content/Game.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Templates.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/characters/CharacterGraphics.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/characters/MoveAudioControl.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryLoadout.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/weapons/PistolGunBehavior.hpp"
#include "raid/weapons/PlayerBulletBehavior.hpp"
#include "raid/weapons/TemplateGunBehavior.hpp"

namespace {

// Installs the real content directory and checks it as the game would use it. Each test walks the
// items of the main library, or looks assets up by name, then follows the template names stored in
// them and builds those templates to see that the expected component is there. Content names its
// templates by plain strings, so a misspelt one would otherwise show only when the item is used.
// The last test joins the parts: inventory, loadout and player template together for one frame.
struct ShippedPlayerTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the content is installed, so that whatever is saved goes to a temporary
        // directory and no earlier save affects the run.
        engine::Application::SetPersistentDataPath(TempDir());
        content::Install(HOLDOUT_SOURCE_DIR "/content");
        library = engine::AssetDatabase::Get<engine::DataLibrary>("MainData");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // library without checking it.
        ASSERT_NE(library, nullptr);
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    template <class T>
    T* Built(const std::string& templateName) {
        // A missing template and a template without the component both give null, so one
        // comparison with null covers both. The built object stays in the scene.
        const engine::ObjectTemplate* t = engine::Templates::Find(templateName);
        if (!t) return nullptr;
        engine::GameObject* go = engine::Instantiate(*t);
        return go->GetComponentInChildren<T>(true);
    }
    engine::DataLibrary* library = nullptr;
};

TEST_F(ShippedPlayerTest, LoadsWithoutErrors) {
    // Reads what SetUp left in the log; installing the content is the whole action of this test.
    for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ShippedPlayerTest, EveryCatalogueGunLosesDamageWithWear) {
    const auto guns = library->GetAllOfType<InventoryItem_Weapon>();
    // A lower bound keeps the loop below from passing on an empty catalogue.
    ASSERT_GE(guns.size(), 5u);
    for (const InventoryItem_Weapon* gun : guns) {
        SCOPED_TRACE(gun->title());
        ASSERT_TRUE(gun->Data);
        const std::vector<WeaponUpgrade>& tiers = gun->Data->upgrades;
        // Fatal, because the comparisons that follow depend on the number of tiers and their
        // order, from new to broken.
        ASSERT_EQ(tiers.size(), 4u) << "new, used, worn, broken";
        // Neighbouring tiers may be equal, so the ladder only has to avoid rising. It starts at 1
        // because each tier is compared with the one before it.
        for (size_t i = 1; i < tiers.size(); ++i) {
            EXPECT_LE(tiers[i].damage.firstValue, tiers[i - 1].damage.firstValue) << "tier " << i;
            EXPECT_LE(tiers[i].damage.secondValue, tiers[i - 1].damage.secondValue) << "tier " << i;
        }
        // The strict comparison catches a flat ladder: upper damages of 10, 10, 8, 8 pass, but 10,
        // 10, 10, 10 satisfies the loop and fails here.
        EXPECT_LT(tiers.back().damage.secondValue, tiers.front().damage.secondValue);
    }
}

TEST_F(ShippedPlayerTest, EveryCatalogueGunHasItsGunAndBullet) {
    for (const InventoryItem_Weapon* gun : library->GetAllOfType<InventoryItem_Weapon>()) {
        SCOPED_TRACE(gun->title());
        // Each tier names its own gun and bullet, so all of them are built, not just the first.
        for (const WeaponUpgrade& tier : gun->Data->upgrades) {
            EXPECT_NE(Built<PistolGunBehavior>(tier.weaponPrefab), nullptr) << tier.weaponPrefab;
            EXPECT_NE(Built<PlayerBulletBehavior>(tier.bulletPrefab), nullptr) << tier.bulletPrefab;
            EXPECT_GT(tier.rangeRadius, 0.0f);
        }
    }
    // These guns are looked up as weapon data by asset name, not through inventory items, so the
    // catalogue loop does not stand in for them. Only their first entry is checked.
    for (const char* name : {"weapon.minigun", "weapon.blaster", "weapon.tesla", "weapon.lava"}) {
        SCOPED_TRACE(name);
        const WeaponData* data = engine::AssetDatabase::Get<WeaponData>(name);
        ASSERT_NE(data, nullptr);
        EXPECT_NE(Built<TemplateGunBehavior>(data->upgrades.at(0).weaponPrefab), nullptr);
        EXPECT_NE(Built<PlayerBulletBehavior>(data->upgrades.at(0).bulletPrefab), nullptr);
    }
}

TEST_F(ShippedPlayerTest, EveryWornItemHasItsModel) {
    for (const InventoryItem_Costume* costume : library->GetAllOfType<InventoryItem_Costume>()) {
        SCOPED_TRACE(costume->title());
        // The body is really built here, because its attachment points are references set up
        // inside the template and cannot be checked by name.
        const CharacterGraphics* body = Built<CharacterGraphics>(costume->CostumePrefab);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->HeadRoot && body->BackpackRoot && body->MinigunHolderTransform() && body->Animator());
        EXPECT_GT(body->MovementSettings().MoveSpeed, 0.0f);
        // An empty hand prefab is allowed and means there is nothing to check; a name that is
        // given must exist.
        if (!costume->DefaultHandPrefab.empty()) EXPECT_TRUE(engine::Templates::Has(costume->DefaultHandPrefab));
    }
    // For heads and backpacks it is enough that the named template is registered; they are not
    // built.
    for (const InventoryItem_Head* head : library->GetAllOfType<InventoryItem_Head>())
        EXPECT_TRUE(engine::Templates::Has(head->HandPrefab)) << head->title();
    for (const InventoryItem_Backpack* pack : library->GetAllOfType<InventoryItem_Backpack>())
        EXPECT_TRUE(engine::Templates::Has(pack->BackpackPrefab)) << pack->title();
    // A costume the lists cannot give falls back to the template character's body: it must be one.
    for (const CharacterData* character : engine::AssetDatabase::GetAll<CharacterData>())
        for (const CharacterStageData& stage : character->stages)
            EXPECT_NE(Built<CharacterGraphics>(stage.prefab), nullptr) << character->id;
}

TEST_F(ShippedPlayerTest, ThePlayerDressesAndArmsItselfFromTheFirstRunLoadout) {
    // The tween host is made by hand because no scene is loaded here that could bring one.
    engine::GameObject* host = engine::GameObject::Create("[Tween]");
    host->AddComponent<Corvane::Tween>()->Init(200, 200, 50, false);
    InventoryManager* inventory;
    {
        // The library, the game flag and the loadout are all set inside the scope, so the manager
        // has them before the frame below starts it.
        engine::BuildScope scope;
        inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
        inventory->MainData = library;
        inventory->IsGame = true;
        if (auto* loadout = engine::AssetDatabase::GetAll<InventoryLoadout>().front()) loadout->ApplyTo(*inventory);
    }
    engine::GameObject* go = engine::Instantiate(*engine::Templates::Find("Player"));
    // Instantiated copies carry a "(Clone)" suffix, as the body's name shows further down; the
    // player gets this fixed name instead.
    go->SetName("[CHARACTER]");
    auto* character = go->GetComponent<CharacterBehaviour>();
    ASSERT_NE(character, nullptr);
    // Stats go in before Init, and both come before the frame, in which the inventory dresses and
    // arms a character that must already be set up.
    character->SetStats(CharacterStats{});
    character->Init();
    engine::Loop::Frame();  // the inventory starts: dressed and armed

    ASSERT_NE(character->Graphics(), nullptr);
    // The cast gives null if the cell is empty of a costume or holds another kind of item, so the
    // next line also checks that the loadout filled it.
    const auto* costume = dynamic_cast<const InventoryItem_Costume*>(inventory->CostumeItems[1]->ItemData);
    ASSERT_NE(costume, nullptr);
    // A body being present is not enough, since the template character could have supplied one.
    // The name proves it was built from the costume in the cell.
    EXPECT_EQ(character->Graphics()->gameObject()->name(), costume->CostumePrefab + "(Clone)");
    ASSERT_NE(character->Gun(), nullptr);
    EXPECT_NE(character->EnemyDetector(), nullptr);
    EXPECT_GT(character->EnemyDetector()->DetectorRadius(), 0.0f);
    EXPECT_FALSE(go->GetComponent<MoveAudioControl>()->FootstepAudios.empty());
    // Checked again at the end, to catch errors logged while building, dressing and arming.
    for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
