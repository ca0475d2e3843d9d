// The player character built from the equipment lists: the body, head and backpack it wears, the gun
// and wear tier it mounts, the magazines it loads, and how it moves, aims and picks things up.
#include <gtest/gtest.h>

#include "PlayerArena.hpp"
#include "engine/ui/UI.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/characters/IPickable.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/controllers/GameSettings.hpp"

using engine::Vector3;

namespace {

// Puts items into the shared inventory, has the character build itself from them, and reads the
// result back through its graphics, gun, detector and rings. Costume cell 0 holds the head, cell 1
// the costume and cell 2 the backpack, while GunIndex selects the weapon cell. Changing a cell or
// an item does nothing by itself: CreateCharacter, CreateGun, InitGun or the inventory's refresh
// event has to follow. Old models and guns may need a frame to go away, so several tests run one
// before they look. Models are recognised by their object names, which end in "(Clone)" once
// instantiated.
struct CharacterTest : PlayerArena {
    std::string BodyName() const {
        BaseCharacterGraphics* g = character->Graphics();
        return g ? g->gameObject()->name() : "";
    }
    // Returns the name of the first active child, or an empty string for a null point or one
    // without active children. An empty result is therefore how a test sees that nothing is worn
    // there.
    static std::string ChildOf(engine::Transform* point) {
        for (int i = 0; point && i < point->childCount(); ++i)
            if (point->GetChild(i)->gameObject()->activeSelf()) return point->GetChild(i)->gameObject()->name();
        return "";
    }
    // Unlike BodyName, this needs a body to exist, since it reads the graphics without a null
    // check.
    std::string Head() const { return ChildOf(character->Graphics()->HeadRoot.get()); }
    std::string Pack() const { return ChildOf(character->Graphics()->BackpackRoot.get()); }
    InventoryItem_Head* HeadItem(const char* model) {
        auto* head = Item<InventoryItem_Head>(std::string("head ") + model);
        head->HandPrefab = model;
        return head;
    }
};

// Redresses one character through three outfits, from the worn head to the costume's default head
// to a costume that hides head and backpack. The last case also proves that models from the
// earlier outfits do not linger.
TEST_F(CharacterTest, DressesTheWornBodyHeadAndBackpack) {
    costume->DefaultHandPrefab = "Arena Default Head";
    auto* hood = Item<InventoryItem_Costume>("hood");
    // Uses a different body from the usual costume, so the last case also shows that the body is
    // swapped.
    hood->CostumePrefab = kOtherBody;
    hood->HideHand = true;
    hood->HideBackpack = true;
    auto* pack = Item<InventoryItem_Backpack>("pack");
    pack->BackpackPrefab = "Arena Pack";
    struct Case {
        const char* name;
        const InventoryItem* costume;
        const InventoryItem* head;
        const char* body;
        const char* headModel;
        const char* packModel;
    } cases[] = {
        {"the worn head", costume, HeadItem("Arena Head"), "Arena Body(Clone)", "Arena Head(Clone)", "Arena Pack(Clone)"},
        {"no head item: the costume's own", costume, nullptr, "Arena Body(Clone)", "Arena Default Head(Clone)",
         "Arena Pack(Clone)"},
        {"a costume that hides both", hood, HeadItem("Arena Head"), "Arena Other Body(Clone)", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Equip({});
        inventory->CostumeItems[0] = c.head ? Cell(c.head, 1) : NewCell();
        inventory->CostumeItems[1] = Cell(c.costume, 1);
        inventory->CostumeItems[2] = Cell(pack, 1);
        // Spawned once, when the first outfit is ready; later passes change the same character.
        if (!character) Spawn();
        character->CreateCharacter();
        // Gives the replaced models a frame to disappear, so the child lookups see only the new
        // ones.
        engine::Loop::Frame();
        EXPECT_EQ(BodyName(), c.body);
        EXPECT_EQ(Head(), c.headModel);
        EXPECT_EQ(Pack(), c.packModel);
    }
}

// Feeds wrong or missing items and checks both the log line and the body. The default body differs
// from the costume's, so a fallback can be told from normal dressing; a wrong head alone must not
// change the body.
TEST_F(CharacterTest, BadListsFallBackToTheDefaultBodyWithALogLine) {
    // The selected template character's model is the default body.
    auto* survivor = Add(std::make_unique<CharacterData>(), "CharacterData", "survivor");
    survivor->stages.push_back({});
    survivor->stages[0].prefab = kOtherBody;
    auto* characters = Add(std::make_unique<CharactersDatabase>(), "CharactersDatabase", "characters");
    characters->characters = {survivor};
    engine::GameObject::Create("Characters")->AddComponent<CharactersController>()->Init(characters);

    auto* nobody = Item<InventoryItem_Costume>("nobody");
    nobody->CostumePrefab = "No Such Body";
    auto* medkit = Item<InventoryItem_Medicine>("medkit");
    struct Case {
        const char* name;
        InventoryCell costumeCell;
        InventoryCell headCell;
        const char* logged;
        const char* body;
    } cases[] = {
        {"no costume", NewCell(), NewCell(), "no costume is worn", "Arena Other Body(Clone)"},
        {"a costume without its body", Cell(nobody, 1), NewCell(), "does not exist", "Arena Other Body(Clone)"},
        {"not a costume", Cell(medkit, 1), NewCell(), "is not a costume", "Arena Other Body(Clone)"},
        {"not a head", Cell(costume, 1), Cell(medkit, 1), "worn as the head is not one", "Arena Body(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log so that a line from an earlier case cannot satisfy this one.
        engine::Log::Clear();
        Equip({});
        inventory->CostumeItems[1] = c.costumeCell;
        inventory->CostumeItems[0] = c.headCell;
        if (!character) Spawn();
        character->CreateCharacter();
        EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
        EXPECT_EQ(BodyName(), c.body);
    }
}

// Checks the tier limits on both sides: from 90% up it is tier 0, from 60% tier 1, from 20% tier
// 2, and below that tier 3. 199 of 1000 is 19.9% and gives tier 3, so the share is not rounded to
// whole percents. A zero or negative maximum gives tier 0.
TEST_F(CharacterTest, TheWearTierFollowsTheDurabilityShare) {
    struct Case {
        int health, maxHealth, tier;
    } cases[] = {{100, 100, 0}, {90, 100, 0}, {89, 100, 1}, {60, 100, 1}, {59, 100, 2},
                 {20, 100, 2}, {199, 1000, 3}, {0, 100, 3}, {50, 0, 0},  {5, -3, 0}};
    for (const Case& c : cases) EXPECT_EQ(CharacterBehaviour::WearTier(c.health, c.maxHealth), c.tier)
        << c.health << "/" << c.maxHealth;

    // Mounted: the tier's damage, and a short ladder clamps the tier.
    Equip({pistol}, {19});
    Spawn();
    EXPECT_EQ(character->Gun()->Damage(), Corvane::DuoInt(4, 4));
    // Only entries 0 and 1 remain, so the worn gun's tier is past the end and is clamped to entry
    // 1, which raises the damage from 4 to 8.
    pistolData->upgrades.resize(2);
    character->CreateGun();
    EXPECT_EQ(character->Gun()->Damage(), Corvane::DuoInt(8, 8));
    // With no maximum the tier is 0, so the damage is that of the first entry, 10, although the
    // health is still 19.
    pistol->MaxHealth = 0;
    character->CreateGun();
    EXPECT_EQ(character->Gun()->Damage(), Corvane::DuoInt(10, 10)) << "no division by a zero durability";
}

// Covers the two ways to end up without a real gun: an empty cell and an item with no weapon data.
// Both mount a GunNullBehavior, whose range of 3 also sets the detector and the aim ring.
TEST_F(CharacterTest, AnEmptySlotOrAGunWithoutDataMountsTheEmptyHandsWithTheirRange) {
    auto* broken = Gun("broken", 10, 100, "9mm");
    Equip({nullptr, broken});
    Spawn();
    EXPECT_NE(dynamic_cast<GunNullBehavior*>(character->Gun()), nullptr);
    EXPECT_FLOAT_EQ(character->EnemyDetector()->DetectorRadius(), 3.0f);
    EXPECT_FLOAT_EQ(character->AimRing()->Radius(), 3.0f);

    // Changing the index alone mounts nothing; CreateGun reads it and builds the gun for the new
    // cell.
    character->GunIndex = 1;
    character->CreateGun();
    EXPECT_NE(dynamic_cast<GunNullBehavior*>(character->Gun()), nullptr);
    EXPECT_TRUE(engine::Log::Contains("has no weapon data"));
}

TEST_F(CharacterTest, TheEmptyHandsHideTheAttackButtonAndAGunShowsItOnlyWhenTheGameUsesIt) {
    GameSettings settings;
    settings.useAttackButton = false;
    settings.Init();
    engine::GameObject* hud = engine::ui::CreateUIObject("Attack Button");
    hud->AddComponent<AttackButtonBehavior>();
    hud->SetActive(false);  // as the HUD leaves it when the game does not use it
    Equip({nullptr, pistol});
    Spawn();
    ASSERT_NE(dynamic_cast<GunNullBehavior*>(character->Gun()), nullptr);
    // The pass with the button in use comes second, so the gun has to switch on a button that it
    // finds hidden.
    for (bool used : {false, true}) {
        SCOPED_TRACE(used ? "attack button in use" : "attack button not in use");
        settings.useAttackButton = used;
        character->GunIndex = 0;
        character->CreateGun();
        EXPECT_FALSE(hud->activeSelf()) << "the empty hands hide it";
        character->GunIndex = 1;
        character->CreateGun();
        ASSERT_EQ(dynamic_cast<GunNullBehavior*>(character->Gun()), nullptr);
        EXPECT_EQ(hud->activeSelf(), used) << "the gun brings it back only when it is used";
    }
    // The settings object is a local, so it must stop being the current one before the test ends.
    GameSettings::ResetSettings();
}

// Loads two guns from one ammo supply, in slot order. With 5 rounds the first gun takes all of
// them and the second stays empty.
TEST_F(CharacterTest, MagazinesFillFromTheBackpackUpToEachGunsCapacity) {
    Equip({pistol, pistol});
    GiveAmmo(5);
    Spawn(Vector3(0.0f), false);
    EXPECT_EQ(Rounds(0), 5);
    EXPECT_EQ(Rounds(1), 0);

    // The first magazine lacks 2 of its 30 rounds and the second lacks all 30, so 32 are taken
    // from the 40 and 8 stay in the backpack.
    character->GunBulletQuantity = {28, 0};
    GiveAmmo(40);
    character->InitGun();
    EXPECT_EQ(Rounds(0), 30) << "never above the magazine";
    EXPECT_EQ(Rounds(1), 30);
    EXPECT_EQ(AmmoInBackpack(), 40 - 2 - 30);
}

// Compares pointers to tell a kept object from a rebuilt one. A refresh with false changes only
// what is worn on the body, and one with true also remounts the gun but still reuses objects whose
// template is the same.
TEST_F(CharacterTest, RedressingKeepsTheBodyAndGunUnlessAllIsAsked) {
    auto* pack = Item<InventoryItem_Backpack>("pack");
    pack->BackpackPrefab = "Arena Pack";
    Equip({pistol});
    Spawn();
    BaseCharacterGraphics* body = character->Graphics();
    BaseGunBehavior* gun = character->Gun();
    inventory->CostumeItems[2] = Cell(pack, 1);
    inventory->OnRefreshEvent.Invoke(false);
    EXPECT_EQ(character->Graphics(), body);
    EXPECT_EQ(character->Gun(), gun);
    EXPECT_EQ(Pack(), "Arena Pack(Clone)");

    // A gun of the same template keeps its object and is mounted again.
    auto* rifle = Gun("rifle", 10, 100, "9mm");
    // Same template as the pistol but a damage of 50, so an unchanged gun pointer with the new
    // damage proves that the object was reused and set up again.
    rifle->Data = engine::AssetRef<WeaponData>(Data("weapon.rifle", kPistol, {{50, 50}}));
    inventory->WeaponItems[0] = Cell(rifle, 1, 100);
    inventory->OnRefreshEvent.Invoke(true);
    EXPECT_EQ(character->Gun(), gun);
    EXPECT_EQ(character->Gun()->Damage(), Corvane::DuoInt(50, 50));
    EXPECT_EQ(character->Graphics(), body) << "the same costume's body is kept";

    // Another template replaces the gun object and hands the new one the body's hands.
    rifle->Data->upgrades[0].weaponPrefab = kRifle;
    inventory->OnRefreshEvent.Invoke(true);
    // Lets the old gun object go before the new one is examined.
    engine::Loop::Frame();
    EXPECT_NE(character->Gun(), nullptr);
    EXPECT_EQ(character->Gun()->gameObject()->name(), "Arena Rifle(Clone)");
    EXPECT_EQ(character->Gun()->transform()->parent(), character->Graphics()->MinigunHolderTransform());
}

// A gun that cannot be built must leave a null gun, neither the previous one nor the empty hands.
// The steps at the end run the character in that state.
TEST_F(CharacterTest, AGunWhoseTemplateIsMissingLeavesNoStaleGun) {
    Equip({pistol});
    Spawn();
    ASSERT_NE(character->Gun(), nullptr);
    pistolData->upgrades[0].weaponPrefab = "No Such Gun";
    character->CreateGun();
    engine::Loop::Frame();
    EXPECT_EQ(character->Gun(), nullptr);
    Steps(5);  // and nothing fires
}

// Inputs below, inside and beyond the normal range. A length of about 0.316, which is 0.1 squared,
// still counts as standing still, and a length of 2 must not move the character faster than its
// top speed.
TEST_F(CharacterTest, MovesByTheInputAtMostAtItsTopSpeed) {
    Equip({});
    Spawn();
    struct Case {
        Vector3 input;
        bool moves;
    } cases[] = {{{std::sqrt(0.1f), 0, 0}, false}, {{0, 0, 0.5f}, true}, {{0, 0, 2.0f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.z);
        control->input = c.input;
        const Vector3 start = character->transform()->position();
        engine::Loop::RunFrames(60);
        const float moved = glm::length(character->transform()->position() - start);
        EXPECT_EQ(character->IsMoving(), c.moves);
        EXPECT_LE(character->Speed(), character->MovementSettings().MoveSpeed + 1e-4f);
        // The 60 frames count as one second, so the distance covered can be at most the top speed
        // times 1.
        EXPECT_LE(moved, character->MovementSettings().MoveSpeed * 1.0f + 1e-3f);
        if (!c.moves) EXPECT_NEAR(moved, 0.0f, 1e-5f);
    }
    control->input = Vector3(0.0f);
    // One frame without input is enough to stop; the velocity is exactly zero and does not fade
    // out.
    engine::Loop::Frame();
    EXPECT_FALSE(character->IsMoving());
    EXPECT_EQ(character->MovementVelocity(), Vector3(0.0f));
}

// Takes a target through its stages: found at 6 units, lost at 40, found again and then destroyed.
TEST_F(CharacterTest, TurnsToItsTargetAndRingsItAndLetsGoWhenItLeaves) {
    Equip({pistol});
    ArenaEnemy* enemy = Enemy({6, 0, 0});
    Spawn();
    // Physics steps let the detector notice the enemy; the frames after that let the body turn,
    // which takes time.
    Steps(5);
    ASSERT_EQ(character->ClosestEnemyBehaviour(), enemy);
    engine::Loop::RunFrames(30);
    EXPECT_GT(character->transform()->forward().x, 0.95f) << "the body faces the target";
    ASSERT_NE(character->TargetRing(), nullptr);
    EXPECT_TRUE(character->TargetRing()->activeSelf());
    EXPECT_NEAR(glm::length(character->TargetRing()->transform()->position() - enemy->Position()), 0.0f, 1e-4f);

    enemy->transform()->SetPosition({40, 0, 0});
    Steps(5);
    EXPECT_EQ(character->ClosestEnemyBehaviour(), nullptr);
    EXPECT_FALSE(character->TargetRing()->activeSelf());

    enemy->transform()->SetPosition({6, 0, 0});
    Steps(5);
    // The enemy is destroyed while it is the current target, so a ring attached to it as a child
    // would be destroyed along with it.
    engine::DestroyImmediate(enemy->gameObject());
    engine::Loop::RunFrames(3);
    EXPECT_NE(character->TargetRing(), nullptr) << "the ring outlives the enemy it sat under";
}

// A drop that counts how often it was picked.
class TestDrop final : public engine::Component, public IPickable {
public:
    // Controlled by the test, so a drop can be touched first and become pickable later.
    bool IsPickable(const CharacterBehaviour*) const override { return ready; }
    bool IsPicked() const override { return picks > 0; }
    // A counter rather than a flag, so a second pick of the same drop would show.
    void Pick(bool) override { ++picks; }
    bool ready = false;
    int picks = 0;
};

// The contact begins while the drop is not ready, so the character has to ask again while the
// touch lasts and not only when it starts. Three more steps must give exactly one pick.
TEST_F(CharacterTest, PicksUpADropOnceItIsPickableWhileTouchingIt) {
    Equip({});
    Spawn();
    // A trigger box reaching from 0.25 to 0.75 along x, close enough to touch the character at the
    // origin without blocking it.
    engine::GameObject* go = Wall({0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true);
    go->SetTag("Item");
    auto* drop = go->AddComponent<TestDrop>();
    Steps(3);
    EXPECT_EQ(drop->picks, 0);
    drop->ready = true;
    Steps(3);
    EXPECT_EQ(drop->picks, 1);
}

}  // namespace
