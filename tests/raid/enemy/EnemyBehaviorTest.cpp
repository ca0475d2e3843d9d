// The enemy base: stats and elites from its record, hits (knockback, hit texts, the kill report) and
// death into a ragdoll that leaves a searchable body.
#include "EnemyFixture.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "raid/enemy/MeleeEnemyBehaviour.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/states/MeleeStateMachine.hpp"
#include "raid/states/RangeStateMachine.hpp"

namespace {

using namespace enemy_test;
using engine::Vector3;

// Strikes enemies with TakeDamage, starts swings with Attack, and judges the result by health,
// position, ragdoll state and the static events. Pistol gives a ranged enemy at the origin that
// has its record and has been initialised; the melee tests call Spawn and Init themselves so that
// they can set fields in between. Multi-step tests depend on order, since knockback, the hit-text
// window and the body's removal all count time from earlier hits, and that time passes when the
// test runs the loop.
struct EnemyBehaviorTest : EnemyFixture {
    RangeEnemyBehaviour* Pistol(bool elite = false) {
        RangeEnemyBehaviour* e = Spawn<RangeEnemyBehaviour, RangeStateMachine>({0, 0, 0}, QuickStats(), elite);
        e->Init();
        return e;
    }
};

TEST_F(EnemyBehaviorTest, ElitesCarryTheirHealthAndDamageMultipliersAndRegularsDoNot) {
    for (bool elite : {false, true}) {
        SCOPED_TRACE(elite ? "elite" : "regular");
        RangeEnemyBehaviour* e = Pistol(elite);
        EXPECT_EQ(e->Tier(), elite ? EnemyTier::Elite : EnemyTier::Regular);
        // QuickStats gives 100 health and damage 10 to 10, so the roll is fixed. The elite
        // multipliers make 100 * 2 = 200 and 10 * 1.5 = 15.
        EXPECT_FLOAT_EQ(e->MaxHealth(), elite ? 200.0f : 100.0f);
        EXPECT_FLOAT_EQ(e->CurrentHealth(), e->MaxHealth());
        EXPECT_EQ(e->GetCurrentDamage(), elite ? 15 : 10);
        engine::DestroyImmediate(e->gameObject());
    }
}

TEST_F(EnemyBehaviorTest, TheEliteLookSwapsMeshesAndShowsTheOutlineAndBadPairsAreDropped) {
    engine::GameObject* go = EnemyObject("elite", {0, 0, 0});
    auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
    auto* outline = go->AddComponent<engine::Outline>();
    const auto simple = engine::Mesh::Primitive(engine::PrimitiveType::Capsule);
    const auto large = engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
    RangeEnemyBehaviour* e = nullptr;
    {
        // Fields are filled in while the scope is open, so the enemy already has its renderer,
        // outline and mesh pairs when it wakes as the scope closes.
        engine::BuildScope scope;
        e = go->AddComponent<RangeEnemyBehaviour>();
        e->meshRenderer = renderer;
        e->eliteOutline = outline;
        e->eliteCase.pairs.push_back({renderer, simple, large});
        // This pair lacks its elite mesh and the next one lacks its renderer. Each is dropped from
        // its list with one log entry, which makes the count of 2 below, while the complete pair
        // stays.
        e->eliteCase.pairs.push_back({renderer, simple, nullptr});
        e->eliteCase.simplePairs.push_back({nullptr, simple, large});
        go->AddComponent<RangeStateMachine>();
    }
    EnemyData data;
    e->SetEnemyData(&data, true);
    EXPECT_EQ(renderer->sharedMesh, large);
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(e->eliteCase.pairs.size(), 1u);
    EXPECT_TRUE(e->eliteCase.simplePairs.empty());
    EXPECT_EQ(engine::Log::Count("Elite enemy case is not properly configured"), 2);

    // The same enemy can be turned back: the simple mesh returns and the outline goes off, so the
    // elite look must not overwrite what is needed to undo it.
    e->SetEnemyData(&data, false);
    EXPECT_EQ(renderer->sharedMesh, simple);
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(e->Tier(), EnemyTier::Regular);
}

TEST_F(EnemyBehaviorTest, HitsTakeHealthAndAKillingHitReportsOnceAndLeavesTheBody) {
    engine::Templates::Register("Body",
                                [](engine::Transform* parent) { return engine::GameObject::Create("Body", parent); });
    RangeEnemyBehaviour* e = Pistol(true);
    e->TrophyPrefab = "Body";
    int died = 0, killed = 0, hits = 0;
    // It starts as Boss, a tier this enemy never has, so reading Elite later proves that the kill
    // handler ran and that the tier was still readable then.
    EnemyTier bodyTier = EnemyTier::Boss;
    engine::GameObject* body = nullptr;
    BaseEnemyBehavior::OnDiedEvent().Add([&](BaseEnemyBehavior*) { ++died; });
    BaseEnemyBehavior::OnKillEvent().Add([&](BaseEnemyBehavior* k) { ++killed, bodyTier = k->Tier(); });
    BaseEnemyBehavior::OnHitEvent().Add([&](BaseEnemyBehavior*) { ++hits; });
    BaseEnemyBehavior::OnBodyCreatedEvent().Add([&](BaseEnemyBehavior*, engine::GameObject* b) { body = b; });

    e->TakeDamage(0.0f, {}, {0, 0, 1});
    // A negative amount must neither heal nor count as a hit; the hit count of 1 further down also
    // covers these two calls.
    e->TakeDamage(-5.0f, {}, {0, 0, 1});
    EXPECT_FLOAT_EQ(e->CurrentHealth(), 200.0f) << "no damage, no effect";
    e->TakeDamage(150.0f, {}, {0, 0, 1});
    EXPECT_FLOAT_EQ(e->CurrentHealth(), 50.0f);
    EXPECT_EQ(hits, 1);
    // Taken after the first hit, so its push is not measured. A second push in a burst is about
    // 0.15 * 0.8 = 0.12 m, inside the 0.2 tolerance.
    const Vector3 where = e->Position();
    // 50 health minus 80 is held at 0, not -30. The repeated call strikes an enemy already dead
    // and must not raise died or killed again.
    e->TakeDamage(80.0f, {0, 1, -3}, {0, 0, 1});
    e->TakeDamage(80.0f, {0, 1, -3}, {0, 0, 1});
    EXPECT_TRUE(e->IsDead());
    EXPECT_FLOAT_EQ(e->CurrentHealth(), 0.0f);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(hits, 1) << "the killing hit is no survived hit, and a hit on the body is nothing";
    EXPECT_EQ(bodyTier, EnemyTier::Elite);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(glm::distance(body->transform()->position(), where), 0.0f, 0.2f) << "knocked back a little";
    EXPECT_EQ(e->GetCurrentDamage(), 0) << "the dead deal no damage";
}

// TrophyPrefab is left unset here. Death must still go through, only without the body event.
TEST_F(EnemyBehaviorTest, AnEnemyWithoutABodyTemplateLeavesNone) {
    RangeEnemyBehaviour* e = Pistol();
    int bodies = 0;
    BaseEnemyBehavior::OnBodyCreatedEvent().Add([&](BaseEnemyBehavior*, engine::GameObject*) { ++bodies; });
    e->TakeDamage(1000.0f, {}, {0, 0, 1});
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(bodies, 0);
}

TEST_F(EnemyBehaviorTest, DeathRaisesTheRagdollRestsItAndRemovesTheEnemyLater) {
    RangeEnemyBehaviour* e = Pistol();
    engine::Rigidbody* bone = e->transform()->Find("Spine")->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(bone->isKinematic()) << "the ragdoll rests while the enemy lives";
    // The reference turns false once the object is destroyed, so it can be tested after the
    // removal, when the raw pointers e and bone must no longer be used.
    engine::Ref<engine::GameObject> object = e->gameObject();
    e->TakeDamage(1000.0f, e->Position() + Vector3(0, 1, -1), {0, 0, 1});
    EXPECT_FALSE(bone->isKinematic());
    EXPECT_TRUE(e->Ragdoll().IsActive());
    engine::Loop::RunSeconds(2.1);
    EXPECT_TRUE(bone->isKinematic()) << "the body comes to rest where it lies";
    // 2.1 + 13.5 = 15.6 s since death, just past the 15 s after which the object goes.
    engine::Loop::RunSeconds(13.5);
    EXPECT_FALSE(object) << "gone 15 s after death";
}

// Each hit pushes by 0.15 m times the multiplier and then multiplies it by 0.8. The first push is
// 0.15 and leaves 0.8, the second is 0.12 and leaves 0.64.
TEST_F(EnemyBehaviorTest, KnockbackShrinksDuringABurstAndRecoversAfterAPause) {
    RangeEnemyBehaviour* e = Pistol();
    PlacePlayer({0, 0, -10});
    e->TakeDamage(1.0f, {}, {0, 0, 1});
    const Vector3 first = e->Position();
    EXPECT_NEAR(first.z, 0.15f, 0.02f) << "pushed away from the player";
    e->TakeDamage(1.0f, {}, {0, 0, 1});
    EXPECT_NEAR(e->Position().z - first.z, 0.15f * 0.8f, 0.02f);
    EXPECT_NEAR(e->HitOffsetMult(), 0.64f, 1e-5f);
    engine::Loop::RunSeconds(0.4);
    EXPECT_NEAR(e->HitOffsetMult(), 0.64f, 1e-5f) << "no recovery within half a second";
    engine::Loop::RunSeconds(1.0);
    EXPECT_GE(e->HitOffsetMult(), 1.0f);
    // Recovery climbs in steps and ends with the first one to reach 1, so the value may pass 1 by
    // up to one fixed step.
    EXPECT_LT(e->HitOffsetMult(), 1.0f + engine::Time::fixedDeltaTime() + 1e-4f);
}

TEST_F(EnemyBehaviorTest, ABurstWithinTheHitTextWindowShowsOneTextButEveryHitCounts) {
    InstallHitTexts();
    RangeEnemyBehaviour* e = Pistol();
    e->TakeDamage(4.4f, {}, {0, 0, 1});
    e->TakeDamage(5.5f, {}, {0, 0, 1});
    e->TakeDamage(6.0f, {}, {0, 0, 1});
    // Three hits at the same moment give one text, that of the first, with 4.4 rounded to 4. The
    // health still loses 4.4 + 5.5 + 6.0 = 15.9.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"-4"});
    EXPECT_NEAR(e->CurrentHealth(), 100.0f - 15.9f, 1e-4f);
    engine::Loop::RunSeconds(0.2);
    // After 0.2 s the window has closed, so a new text appears. 2.5 shows as 3, so halves round
    // away from zero.
    e->TakeDamage(2.5f, {}, {0, 0, 1});
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"-4", "-3"}));
}

// A swing normally ends with an animation callback, which will not come once the hit reaction has
// replaced the swing. TakeDamage must therefore end the strike itself and report it finished
// exactly once, or whatever waits for that report would be stuck.
TEST_F(EnemyBehaviorTest, AMeleeStrikeCutShortByAHitReactionDoesNotStopItForGood) {
    MeleeEnemyBehaviour* e = Spawn<MeleeEnemyBehaviour, MeleeStateMachine>({0, 0, 0});
    e->Init();
    int finished = 0;
    e->OnAttackFinished.Add([&] { ++finished; });
    e->Attack();
    ASSERT_TRUE(e->IsHitting());
    e->TakeDamage(1.0f, {}, {0, 0, 1});  // the hit reaction takes over the animator
    EXPECT_FALSE(e->IsHitting());
    EXPECT_FALSE(e->IsAttacking);
    EXPECT_EQ(finished, 1);
    e->Attack();
    EXPECT_TRUE(e->IsHitting()) << "it can strike again";
}

TEST_F(EnemyBehaviorTest, AMeleeStrikeLandsOnlyWhileThePlayerIsInReach) {
    MeleeEnemyBehaviour* e = Spawn<MeleeEnemyBehaviour, MeleeStateMachine>({0, 0, 0});
    // Set before Init. With a reach of 1.5 m, the player at 1 m is inside and at 3 m outside.
    e->hitRadius = 1.5f;
    e->Init();
    PlacePlayer({0, 0, 1});
    e->Attack();
    PlacePlayer({0, 0, 3});  // stepped away before the swing arrives
    // Reach is measured when the Hit callback arrives and not when Attack is called, so stepping
    // away in between avoids the damage.
    e->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f);
    // The missed swing has to be finished before the next Attack can begin a new one.
    e->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    PlacePlayer({0, 0, 1});
    e->Attack();
    e->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 90.0f);
}

}  // namespace
