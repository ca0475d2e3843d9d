// The shipped enemies: every regular kind has a record and a template that puts it together, the records
// make a fair fight against a player of the first run, and a template left to its animator fights.
#include <algorithm>
#include <set>

#include "EnemyFixture.hpp"
#include "content/Game.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "raid/balance/BalanceDatabase.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/enemy/DemoEnemyBehavior.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/states/IStateMachine.hpp"

namespace {

using namespace enemy_test;
using engine::Vector3;

// Installs the game's content into the fixture's room and checks it both as data and in play.
// Place looks up a kind's record, instantiates the template the record names, hands the record
// over and starts the enemy. Some tests then leave the enemy to its animator and state machine,
// while others stop the machine first so that only the effect under test moves it. This list
// drives the check that every kind is complete.
const EnemyType kRegularKinds[] = {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Demo,     EnemyType::Sniper,
                                   EnemyType::Rifle,  EnemyType::Cowboy,   EnemyType::Grenader, EnemyType::Shotguner};

struct EnemyContentTest : EnemyFixture {
    void SetUp() override {
        EnemyFixture::SetUp();
        // The path is joined to the macro at compile time, so the macro must be a string literal.
        content::Install(HOLDOUT_SOURCE_DIR "/content");
        database = engine::AssetDatabase::TryGet<EnemiesDatabase>("EnemiesDatabase");
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the database without checking it again.
        ASSERT_NE(database, nullptr);
    }
    // Assets are cleared last, because enemies from Place were given pointers to records in the
    // database, and these should stay valid while the base fixture is torn down.
    void TearDown() override {
        EnemyFixture::TearDown();
        engine::AssetDatabase::Clear();
    }
    // An instance of the kind's template on the floor, set up from its record and started.
    BaseEnemyBehavior* Place(EnemyType type, Vector3 at, bool elite = false) {
        // Needs a record for the kind and a template registered under its prefab name, since both
        // are dereferenced straight away. SetEnemyData comes before Init so that the enemy starts
        // with its stats and tier known.
        const EnemyData* data = database->GetEnemyData(type);
        engine::GameObject* go = engine::Instantiate(*engine::Templates::Find(data->prefab), at,
                                                     engine::math::Identity(), level->transform());
        auto* enemy = go->GetComponent<BaseEnemyBehavior>();
        enemy->SetEnemyData(data, elite);
        enemy->Init();
        return enemy;
    }
    EnemiesDatabase* database = nullptr;
};

TEST_F(EnemyContentTest, EveryRegularKindHasARecordAndATemplateThatPutsItTogether) {
    std::set<EnemyType> recorded;
    for (const EnemyData& data : database->enemies) recorded.insert(data.enemyType);
    for (EnemyType type : kRegularKinds) {
        SCOPED_TRACE(ToString(type));
        // Checked ahead of the lookup below, so a kind without a record stops the test here
        // instead of reaching code that dereferences it.
        ASSERT_TRUE(recorded.count(type));
        const EnemyData* data = database->GetEnemyData(type);
        EXPECT_EQ(data->prefab, "Enemy " + ToString(type));
        BaseEnemyBehavior* enemy = Place(type, {0, 0, 0});
        EXPECT_EQ(enemy->GetEnemyType(), type);
        EXPECT_FALSE(enemy->IsDead());
        ASSERT_NE(enemy->StateMachine(), nullptr);
        EXPECT_TRUE(enemy->StateMachine()->IsPlaying());
        ASSERT_NE(enemy->Animator(), nullptr);
        EXPECT_NE(enemy->Animator()->controller(), nullptr) << "its animator set-up is loaded";
        for (const char* parameter : {"Movement Speed", "Hit", "Hit Index", "Aim", "Shoot", "Attack", "Is Shooting"})
            EXPECT_TRUE(enemy->Animator()->HasParameter(parameter)) << parameter;
        EXPECT_NE(enemy->HealthBar(), nullptr);
        EXPECT_NE(enemy->RightHandBone(), nullptr);
        EXPECT_GE(enemy->Ragdoll().BoneCount(), 1u);
        EXPECT_EQ(engine::Log::Count("[Enemy Templates]"), 0);
        // Every kind is placed at the origin, so the last one has to go before the next arrives.
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(EnemyContentTest, TheRecordsMakeDistinctRangesAndAFairFightAgainstTheFirstRun) {
    auto stats = [&](EnemyType t) { return database->GetEnemyData(t)->stats; };
    const float melee = stats(EnemyType::BatMelee).attackDistance, shotgun = stats(EnemyType::Shotguner).attackDistance,
                pistol = stats(EnemyType::Pistol).attackDistance, grenade = stats(EnemyType::Grenader).attackDistance,
                sniper = stats(EnemyType::Sniper).attackDistance;
    EXPECT_LT(melee, shotgun);
    EXPECT_LT(shotgun, pistol);
    EXPECT_LT(pistol, grenade);
    EXPECT_LT(grenade, sniper);
    for (const EnemyData& data : database->enemies) {
        SCOPED_TRACE(ToString(data.enemyType));
        // Takes the upper end of the damage range with the elite multiplier, the hardest hit in
        // the record. At the limit of 70, a player with 100 health is left with 30 after one hit.
        const EnemyStats& s = data.stats;
        // A hundred points of health outlast a few hits of any kind; nothing dies in one pistol shot.
        EXPECT_LE(s.damage.secondValue * s.eliteDamageMult, 70.0f);
        // 2 * 16 = 32 is the least health allowed, so a 16-point shot leaves even the weakest
        // regular enemy at least half of it.
        EXPECT_GE(s.hp, 2 * 16.0f);
        EXPECT_GT(s.eliteHealthMult, 1.0f);
        EXPECT_GT(s.eliteDamageMult, 1.0f);
        EXPECT_LT(s.preferedDistanceToPlayer, 1.0f) << "patrols must reach their points";
        // Together with the next line this orders the distances as flee, attack, vision. There is
        // thus always a band where the enemy can attack without fleeing, and a player in attack
        // range is also within sight.
        EXPECT_LT(s.fleeDistance, s.attackDistance);
        EXPECT_LE(s.attackDistance, s.visionRange);
    }
    const auto* balance = engine::AssetDatabase::TryGet<BalanceDatabase>("BalanceDatabase");
    ASSERT_NE(balance, nullptr);
    ASSERT_EQ(balance->DifficultyPresets().size(), 3u);
    // Starts at 1 because each preset is compared with the one before it. Both multipliers must
    // rise strictly, so two equal presets fail; the size asserted above keeps the indices valid.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_GT(balance->DifficultyPresets()[i].healthMult, balance->DifficultyPresets()[i - 1].healthMult);
        EXPECT_GT(balance->DifficultyPresets()[i].damageMult, balance->DifficultyPresets()[i - 1].damageMult);
    }
}

TEST_F(EnemyContentTest, ShootersLeftToTheirAnimatorsHurtThePlayer) {
    for (EnemyType type : {EnemyType::Pistol, EnemyType::Shotguner, EnemyType::BatMelee, EnemyType::Cowboy,
                           EnemyType::Sniper, EnemyType::Grenader, EnemyType::Rifle}) {
        SCOPED_TRACE(ToString(type));
        // Each round has to begin at full health, as the wait below ends as soon as health is
        // under 100.
        character->Reload(true);
        const EnemyStats& stats = database->GetEnemyData(type)->stats;
        // Stands the player midway between the flee and attack distances, but no nearer than 3 m.
        // Distances of 0 and 5 would give 2.5, raised to 3; 2 and 10 would give 6. A kind with a
        // shorter reach has to walk up first.
        PlacePlayer({0, 0, std::max(3.0f, (stats.fleeDistance + stats.attackDistance) * 0.5f)});
        BaseEnemyBehavior* enemy = Place(type, {0, 0, 0});
        // The enemy may be destroyed while the loop runs, so a reference that notices this decides
        // whether it still needs removing.
        engine::Ref<BaseEnemyBehavior> ref = enemy;
        // Stops at the first damage; the limit of 60 * 8 = 480 keeps a kind that never hits from
        // hanging the test.
        engine::Loop::RunUntil([&] { return character->CurrentHealth() < 100.0f; }, 60 * 8);
        EXPECT_LT(character->CurrentHealth(), 100.0f);
        if (ref) engine::DestroyImmediate(enemy->gameObject());
        // A bullet still in flight could hurt the player in the next round and pass for the next
        // kind's hit.
        for (auto* b : Live<EnemyBulletBehavior>()) engine::DestroyImmediate(b->gameObject());
    }
}

TEST_F(EnemyContentTest, AnEliteStandsLargerAndShowsItsOutline) {
    BaseEnemyBehavior* regular = Place(EnemyType::Pistol, {-3, 0, 0});
    BaseEnemyBehavior* elite = Place(EnemyType::Pistol, {3, 0, 0}, true);
    // Compares the height of the rendered bounds, so the elite must really be drawn over 1.2 times
    // as tall; a larger number in its data would not be enough.
    EXPECT_GT(elite->meshRenderer->bounds().size().y, regular->meshRenderer->bounds().size().y * 1.2f);
    EXPECT_TRUE(elite->eliteOutline->enabled());
    EXPECT_FALSE(regular->eliteOutline->enabled());
    EXPECT_FLOAT_EQ(elite->MaxHealth(), 2.0f * regular->MaxHealth());
}

TEST_F(EnemyContentTest, TheDemosBlastRingGrowsFlatOnTheGround) {
    auto* demo = static_cast<DemoEnemyBehavior*>(Place(EnemyType::Demo, {0, 0, 0}));
    // With the machine stopped, the attack below is the only one started, and the fuse time counts
    // from that call.
    demo->StateMachine()->StopMachine();
    demo->Attack();
    engine::Loop::RunSeconds(1.2);
    ASSERT_FALSE(demo->IsDead()) << "still burning its fuse";
    const auto* ring = demo->explosionCircle->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(ring, nullptr);
    const engine::Bounds b = ring->bounds();
    // The bounds span the ring's full width, so being wider than the radius means the ring has
    // grown past half its reach. For a radius of 3 m, a width over 3 m is a ring of more than 1.5
    // m radius.
    EXPECT_GT(b.size().x, demo->explosionRadius) << "it spreads towards the blast's reach";
    EXPECT_LT(b.size().y, 0.1f) << "a ring on the ground, not a column";
}

TEST_F(EnemyContentTest, AKilledEnemyFallsFlat) {
    BaseEnemyBehavior* enemy = Place(EnemyType::Pistol, {0, 0, 0});
    enemy->StateMachine()->StopMachine();
    enemy->TakeDamage(1000.0f, {0, 1, -1}, {0, 0, 1});
    // Long enough for the ragdoll to fall and settle, yet well short of the 15 s after which the
    // enemy is removed, so its renderer can still be measured.
    engine::Loop::RunSeconds(2.5);
    const engine::Bounds b = enemy->meshRenderer->bounds();
    EXPECT_LT(b.size().y, 1.0f) << "lying, not standing";
}

}  // namespace
