// Enemy projectiles and weapon rigs: bullets that hit once and expire, the boss sniper's broken line,
// grenades' ballistics and explosions, the shooters' volleys, and rigs that keep weapons in hand.
#include <cmath>

#include "EnemyFixture.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "raid/enemy/BossSniperBulletBehavior.hpp"
#include "raid/enemy/GrenadeBehavior.hpp"
#include "raid/enemy/GrenaderEnemyBehavior.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/enemy/ShotgunerEnemyBehavior.hpp"
#include "raid/enemy/WeaponRigBehavior.hpp"
#include "raid/states/GrenaderStateMachine.hpp"
#include "raid/states/RangeStateMachine.hpp"
#include "raid/states/ShotgunnerStateMachine.hpp"

namespace {

using namespace enemy_test;
using engine::Vector3;

// Registers the bullets and grenades as named templates, because the enemies and the spawn helpers
// look up what they fire by name.
struct ProjectileTest : EnemyFixture {
    void SetUp() override {
        EnemyFixture::SetUp();
        RegisterBullet("Bullet");
        RegisterBullet<BossSniperBulletBehavior>("Laser Bullet");
        // The still grenade has no body: it waits where its arc ends.
        for (const char* name : {"Grenade", "Elite Grenade", "Still Grenade"})
            engine::Templates::Register(name, [name](engine::Transform* parent) {
                // The factory runs after this loop has ended, so it captures name by value. The
                // pointer stays good because it refers to a string literal.
                engine::GameObject* go = engine::GameObject::Create(name, parent);
                go->SetLayer(Layer("Bullet"));
                go->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
                if (std::string(name) != "Still Grenade") go->AddComponent<engine::Rigidbody>();
                auto* grenade = go->AddComponent<GrenadeBehavior>();
                // The blast cases place their victims by this radius: 2.5 m and 3 m are hit, 6 m
                // is not.
                grenade->explosionRadius = 3.0f;
                return go;
            });
    }
    // The distance is the range in metres after which the bullet expires, or Unlimited for one
    // that ends by its lifetime.
    EnemyBulletBehavior* Fire(Vector3 from, Vector3 forward, float damage, float speed, float distance) {
        return EnemyBulletBehavior::Spawn("Bullet", from, forward, damage, speed, distance);
    }
    // Returns a grenade that has not been placed; Throw gives it its start and its target.
    GrenadeBehavior* Grenade(const char* name = "Grenade") {
        return engine::Instantiate(*engine::Templates::Find(name))->GetComponent<GrenadeBehavior>();
    }
};

TEST_F(ProjectileTest, BulletsExpireByDistanceOrElseAfterTheirLongestFlight) {
    // A Ref turns false once its object is destroyed, so it can be tested after the bullet has
    // gone, where a raw pointer would dangle.
    engine::Ref<EnemyBulletBehavior> limited = Fire({-15, 1, -15}, {1, 0, 0}, 5, 5, 10);
    engine::Ref<EnemyBulletBehavior> unlimited =
        Fire({-15, 1, -10}, {1, 0, 0}, 5, 0.5f, EnemyBulletBehavior::Unlimited);
    // The flight lasts 10 / 5 = 2 s. Looking at 1.9 s and again at 2.1 s brackets its end.
    engine::Loop::RunSeconds(1.9);
    EXPECT_TRUE(limited);
    engine::Loop::RunSeconds(0.2);
    EXPECT_FALSE(limited) << "10 m at 5 m/s";
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->DistanceTraveled(), 0.0f) << "an unlimited bullet keeps no count";
    // The bullet is already 2.1 s old, so this run takes it past the limit whatever the constant
    // is.
    engine::Loop::RunSeconds(EnemyBulletBehavior::MaxLifetime);
    EXPECT_FALSE(unlimited) << "but no bullet flies for ever";
}

TEST_F(ProjectileTest, ABulletHurtsThePlayerOnceHoweverManyOfItsCollidersItMeets) {
    // Gives the player a second collider in the bullet's path, so a single bullet can meet two
    // colliders on the Player layer.
    engine::GameObject* arm = engine::GameObject::Create("arm", character->transform());
    arm->SetLayer(Layer("Player"));
    arm->transform()->SetLocalPosition({0, 1, 0.3f});
    arm->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    engine::Ref<EnemyBulletBehavior> bullet = Fire({0, 1, 5}, {0, 0, 1}, 12, 30, 200);
    engine::Loop::RunSeconds(0.5);
    EXPECT_FALSE(bullet);
    // One hit leaves 100 - 12 = 88; a hit for each of the two colliders would leave 76.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 88.0f);
}

TEST_F(ProjectileTest, FastBulletsStopAtThinWallsAndPassThroughEnemiesAndTriggers) {
    // The bullet travels along z from 0 and meets the enemy at 4, the trigger zone at 7 and this
    // wall at 10, with the player behind it.
    Block("thin wall", {0, 1, 10}, {4, 2, 0.1f}, "Obstacle");
    engine::GameObject* zone = Block("zone", {0, 1, 7}, {4, 2, 1}, "Obstacle");
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    Block("enemy", {0, 1, 4}, {1, 2, 1}, "Enemy");
    // One step is sixteen times the wall's 0.1 m. A bullet that looked for contact only where its
    // steps end could jump from one side to the other, so the stretch between two positions has to
    // be checked as well.
    engine::Ref<EnemyBulletBehavior> bullet = Fire({0, 1, 0}, {0, 0, 1}, 12, 80, 200);  // 1.6 m a step
    engine::Loop::RunSeconds(1.0);
    EXPECT_FALSE(bullet);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f) << "the wall held it";
}

TEST_F(ProjectileTest, ABulletRefusedByThePlayerIsStillSpent) {
    character->Disable();  // damage refused
    engine::Ref<EnemyBulletBehavior> bullet = Fire({0, 1, 10}, {0, 0, 1}, 12, 30, 200);
    engine::Loop::RunSeconds(0.5);
    // The bullet is used up by the contact and not by the damage, so a player who refuses damage
    // does not leave it flying on.
    EXPECT_FALSE(bullet);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f);
}

TEST_F(ProjectileTest, TheBossSniperBulletFollowsItsCornersThroughWallsAndEndsAfterTheLast) {
    // Stands across the first leg of the path, which runs from z = 0 to z = 4.
    Block("wall", {0, 1, 2}, {4, 2, 0.2f}, "Obstacle");
    auto* go =
        engine::Instantiate(*engine::Templates::Find("Laser Bullet"), Vector3(0, 1, 0), engine::math::Identity());
    auto* bullet = go->GetComponent<BossSniperBulletBehavior>();
    engine::Ref<BossSniperBulletBehavior> ref = bullet;
    // The arguments are damage, speed, distance and the corners in flying order. The path is three
    // legs of 4 m, 12 m in all, which takes 0.24 s at 50 m/s.
    bullet->InitBullet(20, 50, 1000, {{0, 1, 4}, {4, 1, 4}, {4, 1, 0}});
    engine::Loop::Frame();
    // The Ref is tested first because the raw pointer must not be read once the bullet has been
    // destroyed.
    engine::Loop::RunUntil([&] { return !ref || bullet->NextHitPointId() >= 1; }, 60);
    ASSERT_TRUE(ref);
    EXPECT_EQ(bullet->NextHitPointId(), 1);
    // A step is 50 x 0.02 = 1 m. The frame that reaches the corner may also include a step along
    // the next leg, so the bullet may be up to that far from it.
    EXPECT_LT(glm::distance(go->transform()->position(), Vector3(0, 1, 4)), 1.01f) << "snapped to the corner";
    // The 8 m that remain need 0.16 s, so by now the bullet has passed its last corner and ended,
    // long before its distance of 1000.
    engine::Loop::RunSeconds(1.0);
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f);

    auto* empty =
        engine::Instantiate(*engine::Templates::Find("Laser Bullet"))->GetComponent<BossSniperBulletBehavior>();
    engine::Ref<BossSniperBulletBehavior> emptyRef = empty;
    // Without corners there is no first segment to aim at, so the bullet must remove itself within
    // a frame and not index an empty list.
    empty->InitBullet(20, 50, 1000, {});
    engine::Loop::Frame();
    EXPECT_FALSE(emptyRef) << "no segments: nothing to fly";
}

TEST_F(ProjectileTest, TheBossSniperBulletHitsThePlayerOnItsWay) {
    PlacePlayer({0, 0, 3});
    auto* bullet =
        engine::Instantiate(*engine::Templates::Find("Laser Bullet"), Vector3(0, 1, 0), engine::math::Identity())
            ->GetComponent<BossSniperBulletBehavior>();
    // A single leg of 8 m that passes the player at 3 m. The damage of 20 takes the health from
    // 100 to 80.
    bullet->InitBullet(20, 60, 1000, {{0, 1, 8}});
    engine::Loop::RunSeconds(0.5);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 80.0f);
}

TEST_F(ProjectileTest, GrenadeBallisticsFollowTheThrowAngle) {
    // Expected values for a throw of 10 m on level ground. The speed is the root of g x d / sin(2
    // x angle): at 45 degrees that is the root of 98.1, or 9.9045. Its cosine and sine parts are
    // both 7.0036, and the flight lasts 10 / 7.0036 = 1.4278 s. At 30 degrees the sine is 0.866,
    // so the throw is faster, flatter and shorter.
    const struct {
        float angle, v, vx, vy, duration;
    } cases[] = {{45.0f, 9.9045f, 7.0036f, 7.0036f, 1.4278f}, {30.0f, 10.6428f, 9.2172f, 5.3216f, 1.0849f}};
    for (const auto& c : cases) {
        const GrenadeBehavior::Arc arc = GrenadeBehavior::Ballistics(10.0f, c.angle, 9.81f);
        EXPECT_NEAR(arc.v, c.v, 1e-3f) << c.angle;
        EXPECT_NEAR(arc.vx, c.vx, 1e-3f) << c.angle;
        EXPECT_NEAR(arc.vy, c.vy, 1e-3f) << c.angle;
        EXPECT_NEAR(arc.duration, c.duration, 1e-3f) << c.angle;
    }
    // With no distance the horizontal speed is zero too, and dividing one by the other would give
    // NaN, so this input needs its own answer of zero.
    const GrenadeBehavior::Arc none = GrenadeBehavior::Ballistics(0.0f, 45.0f, 9.81f);
    EXPECT_EQ(none.duration, 0.0f) << "a throw at one's feet has no flight";
}

TEST_F(ProjectileTest, AGrenadeLandsWhereTheTargetStoodAndHurtsEveryoneInItsRadiusOnce) {
    // The grenade is aimed at (0, 0, 10). This enemy stands 2.5 m from there, inside the radius of
    // 3, and the far one 6 m away, outside it.
    auto* near = Spawn<RangeEnemyBehaviour, RangeStateMachine>({2.5f, 0, 10});
    auto* dead = Spawn<RangeEnemyBehaviour, RangeStateMachine>({10, 0, 8});
    auto* far = Spawn<RangeEnemyBehaviour, RangeStateMachine>({-6, 0, 10});
    for (BaseEnemyBehavior* e : {static_cast<BaseEnemyBehavior*>(near), static_cast<BaseEnemyBehavior*>(dead),
                                 static_cast<BaseEnemyBehavior*>(far)}) {
        e->Init();
        // A running machine would walk the enemies away from the distances the blast is measured
        // by.
        e->StateMachine()->StopMachine();
    }
    dead->TakeDamage(1000, {}, {0, 0, 1});
    GrenadeBehavior* grenade = Grenade("Still Grenade");
    engine::Ref<GrenadeBehavior> ref = grenade;
    // Throws from the first point to the second with a damage of 25. It is a level throw of 10 m,
    // so the duration matches the 45 degree row of the ballistics cases.
    grenade->Throw({0, 0, 0}, {0, 0, 10}, 25);
    EXPECT_NEAR(grenade->Duration(), 1.4278f, 1e-3f);
    // Stops 0.05 s short of the landing to show that the arc lasts its full time. The wait after
    // it then catches the first frame of the next phase.
    engine::Loop::RunSeconds(grenade->Duration() - 0.05);
    EXPECT_EQ(grenade->CurrentPhase(), GrenadeBehavior::Phase::Flying);
    engine::Loop::RunUntil([&] { return !ref || grenade->CurrentPhase() != GrenadeBehavior::Phase::Flying; }, 30);
    ASSERT_TRUE(ref);
    const Vector3 landed = grenade->transform()->position();
    EXPECT_LT(glm::distance(landed, Vector3(0, 0, 10)), 0.35f);
    PlacePlayer(landed + Vector3(3, 0, 0));  // exactly the radius away

    // Held by a pause: no step divides by the zero frame time.
    engine::Time::SetTimeScale(0.0f);
    // The fall after the landing runs on scaled time, so twenty frames at scale zero must neither
    // set the grenade off nor advance it.
    engine::Loop::RunFrames(20);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1.0f);
    // The pause used up none of the free fall, so its full time still has to pass, with 0.1 s to
    // spare for the explosion itself.
    engine::Loop::RunSeconds(GrenadeBehavior::FreeFallTime + 0.1);
    EXPECT_FALSE(ref) << "exploded and gone";
    // The damage does not fade with distance: the player at the edge and the enemy at 2.5 m both
    // lose the full 25. A second application would leave 50.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 75.0f);
    EXPECT_FLOAT_EQ(near->CurrentHealth(), 75.0f);
    EXPECT_FLOAT_EQ(far->CurrentHealth(), 100.0f);
}

TEST_F(ProjectileTest, PhysicsTakesTheGrenadeOverWithTheArcsOwnVelocity) {
    GrenadeBehavior* grenade = Grenade();
    // Start and target are both at height 1, so this is again the level 10 m arc, with 7.0036 m/s
    // forwards and upwards.
    grenade->Throw({0, 1, 0}, {0, 1, 10}, 25);
    engine::Time::SetTimeScale(0.0f);
    engine::Loop::RunFrames(5);  // a pause mid-flight changes nothing
    engine::Time::SetTimeScale(1.0f);
    // Leaves the loop in the first frame after the flight, while the body still has the velocity
    // it was handed.
    engine::Loop::RunUntil([&] { return grenade->CurrentPhase() != GrenadeBehavior::Phase::Flying; }, 200);
    const Vector3 v = grenade->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(v.z, 7.0036f, 0.05f);
    // On level ground the arc comes down as fast as it went up. The tolerance is wider than for z
    // because gravity adds 9.81 x 0.02, about 0.2 m/s, in a single step.
    EXPECT_NEAR(v.y, -7.0036f, 0.3f) << "falling as fast as it rose";
}

TEST_F(ProjectileTest, GrenadeAnglesAndGravityWithoutAnArcAreRefused) {
    const struct {
        float angle, gravity;
    } cases[] = {{0.0f, 9.81f}, {90.0f, 9.81f}, {120.0f, 9.81f}, {45.0f, 0.0f}, {45.0f, -3.0f}};
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("grenade");
        GrenadeBehavior* g = nullptr;
        {
            // The fields are set inside the build scope, so the component sees them when the scope
            // closes. The values checked below are those that replaced the bad ones.
            engine::BuildScope scope;
            g = go->AddComponent<GrenadeBehavior>();
            g->angle = c.angle;
            g->gravity = c.gravity;
        }
        EXPECT_GT(g->angle, 0.0f);
        EXPECT_LT(g->angle, 90.0f);
        EXPECT_GT(g->gravity, 0.0f);
        g->Throw({0, 0, 0}, {0, 0, 8}, 1);
        // Even after bad settings a throw of 8 m must have a finite flight time, since the
        // grenade's movement depends on it.
        EXPECT_TRUE(std::isfinite(g->Duration()) && g->Duration() > 0.0f) << c.angle << " " << c.gravity;
    }
}

TEST_F(ProjectileTest, AnEliteGrenaderThrowsTheEliteGrenade) {
    for (bool elite : {false, true}) {
        auto* e = Spawn<GrenaderEnemyBehavior, GrenaderStateMachine>({0, 0, 0}, QuickStats(), elite);
        // The two prefab names differ so that the name of the spawned object tells which of them
        // was used.
        e->grenadePrefab = "Grenade";
        e->eliteGrenadePrefab = "Elite Grenade";
        e->Init();
        e->StateMachine()->StopMachine();
        // Attack only opens the attack. The grenade leaves the hand on the Hit callback, which the
        // animation would send and which is sent by hand here.
        e->Attack();
        e->OnAnimatorCallback(EnemyCallbackType::Hit);
        const auto grenades = Live<GrenadeBehavior>();
        ASSERT_EQ(grenades.size(), 1u);
        // Instantiate adds "(Clone)" to the template's name.
        EXPECT_EQ(grenades[0]->gameObject()->name(), std::string(elite ? "Elite Grenade" : "Grenade") + "(Clone)");
        // Both objects go at once because no frame runs between the rounds; a grenade left over
        // would make the count two in the elite round.
        engine::DestroyImmediate(grenades[0]->gameObject());
        engine::DestroyImmediate(e->gameObject());
    }
}

TEST_F(ProjectileTest, AShotgunVolleyOfOnePelletFliesStraightAndTheOthersFanOutWithinTheSpread) {
    auto* e = Spawn<ShotgunerEnemyBehavior, ShotgunnerStateMachine>({0, 0, 0});
    // The spread is the full width of the fan, so a pellet may leave the aim by up to half of it,
    // 20 degrees.
    e->spreadAngle = 40.0f;
    const Vector3 aim(0, 0, 1);
    const auto one = e->VolleyDirections(aim, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], aim);
    for (const Vector3& d : e->VolleyDirections(aim, 30)) {
        const float angle = engine::math::Angle(aim, d);
        // A pellet flies either straight or between a quarter and a half of the spread off the
        // aim, 10 to 20 degrees. Nothing may fall in the gap between 0 and 10. The margin of 0.001
        // covers float error.
        EXPECT_TRUE(angle == 0.0f || (angle >= 10.0f - 1e-3f && angle <= 20.0f + 1e-3f)) << angle;
    }
    e->bulletPrefab = "Bullet";
    // A count of exactly one makes the volley a single straight pellet, so the hit below does not
    // depend on the spread.
    e->bulletsCount = {1, 1};
    e->Init();
    e->StateMachine()->StopMachine();
    PlacePlayer({0, 0, 4});
    e->Attack();
    e->OnAnimatorCallback(EnemyCallbackType::Hit);
    engine::Loop::RunSeconds(0.5);
    // One pellet does 10 damage. The shot goes all the way from the callback through the spawned
    // bullet to the player.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 90.0f);
}

TEST_F(ProjectileTest, AShotCutShortOrFiredAfterDeathIsNotFired) {
    auto* e = Spawn<RangeEnemyBehaviour, RangeStateMachine>({0, 0, 0});
    e->bulletPrefab = "Bullet";
    e->Init();
    e->StateMachine()->StopMachine();
    // A late or stray animation event can arrive when no attack is open, and it must not fire.
    e->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_TRUE(Live<EnemyBulletBehavior>().empty()) << "no attack under way";
    e->Attack();
    // Kills the enemy between Attack and Hit, the moment at which the animation event is still on
    // its way.
    e->TakeDamage(1000, {}, {0, 0, 1});
    e->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_TRUE(Live<EnemyBulletBehavior>().empty()) << "the dead do not shoot";
}

// Builds an armed enemy from bare transforms, so the hands can be moved directly without an
// animator.
struct WeaponRigTest : EnemyFixture {
    struct Rig {
        RangeEnemyBehaviour* enemy;
        WeaponRigBehavior* rig;
        engine::Transform* right;
        engine::Transform* left;
    };
    Rig Build(WeaponRigType type, bool stick = false) {
        engine::GameObject* go = EnemyObject("armed", {0, 0, 0});
        auto* right = engine::GameObject::Create("RightHand", go->transform())->transform();
        auto* left = engine::GameObject::Create("LeftHand", go->transform())->transform();
        right->SetLocalPosition({0.4f, 1.2f, 0.3f});
        left->SetLocalPosition({-0.1f, 1.1f, 0.8f});
        engine::GameObject* gun = engine::GameObject::Create("Gun", go->transform());
        auto* grip = engine::GameObject::Create("Grip", gun->transform())->transform();
        auto* fore = engine::GameObject::Create("Fore", gun->transform())->transform();
        // The anchors sit 0.2 m behind and 0.3 m ahead of the gun's origin. Neither is at the
        // origin, so a rig that placed the origin on a hand would be seen to miss.
        grip->SetLocalPosition({0, 0, -0.2f});
        fore->SetLocalPosition({0, 0, 0.3f});
        Rig out{};
        {
            // The rig needs the enemy's hand bones and the enemy needs the rig in its weapons.
            // Both are added and wired inside one build scope, so neither starts with half of its
            // references.
            engine::BuildScope scope;
            out.rig = gun->AddComponent<WeaponRigBehavior>();
            out.rig->rigType = type;
            out.rig->stickToPrimaryHand = stick;
            out.rig->primaryHandAnchor = grip;
            out.rig->offHandAnchor = fore;
            out.enemy = go->AddComponent<RangeEnemyBehaviour>();
            out.enemy->rightHandBone = right;
            out.enemy->leftHandBone = left;
            // This entry ties the rig to its enemy; the hands the rig follows are those of the
            // enemy.
            out.enemy->weapons.emplace_back(out.rig);
            go->AddComponent<RangeStateMachine>();
        }
        out.right = right;
        out.left = left;
        return out;
    }
};

TEST_F(WeaponRigTest, AOneHandedRigKeepsItsGripOnTheHandAsTheHandMoves) {
    Rig r = Build(WeaponRigType::OneHanded);
    for (Vector3 p : {Vector3(0.4f, 1.2f, 0.3f), Vector3(0.6f, 1.0f, 0.5f), Vector3(-0.2f, 1.4f, 0.1f)}) {
        r.right->SetLocalPosition(p);
        // Turns the hand as well, by 36, 54 and -18 degrees about y for the three positions. The
        // grip's offset from the gun's origin turns with the gun, so the rig has to place the gun
        // after rotating it.
        r.right->SetLocalEulerAngles({10, p.x * 90, 0});
        engine::Loop::Frame();
        EXPECT_LT(glm::distance(r.rig->primaryHandAnchor->position(), r.right->position()), 1e-4f);
    }
}

TEST_F(WeaponRigTest, ATwoHandedRigLiesAlongTheLineBetweenTheHands) {
    Rig r = Build(WeaponRigType::TwoHanded);
    engine::Loop::RunFrames(2);
    // Runs from the left hand to the right one, and the gun's forward axis must point the same
    // way.
    const Vector3 along = glm::normalize(r.right->position() - r.left->position());
    EXPECT_GT(glm::dot(r.rig->transform()->forward(), along), 0.999f);
    // The anchors are 0.5 m apart and the hands about 0.71 m, so both anchors cannot lie on their
    // hands at once. The rig lines up the midpoints and shares the difference between the two
    // ends.
    const Vector3 anchorsMid = (r.rig->primaryHandAnchor->position() + r.rig->offHandAnchor->position()) * 0.5f;
    const Vector3 bonesMid = (r.right->position() + r.left->position()) * 0.5f;
    EXPECT_LT(glm::distance(anchorsMid, bonesMid), 1e-3f);
}

TEST_F(WeaponRigTest, TheAnchorCommandNamesTheFirstMissingPiece) {
    Rig r = Build(WeaponRigType::TwoHanded);
    // A two-handed rig needs the left bone as well as both anchors, so this is the only piece
    // missing here.
    r.enemy->leftHandBone.reset();
    EXPECT_EQ(r.rig->ResetAnchorPosition(), "The enemy does not have the Left bone assigned!");
    // Put back so that the next message can only come from the anchor.
    r.enemy->leftHandBone = r.left;
    r.rig->offHandAnchor.reset();
    EXPECT_EQ(r.rig->ResetAnchorPosition(), "The weapon does not have 'Off Hand Anchor' transform assigned!");
    // Both anchors are missing now and the primary one is named, so it is checked before the off
    // hand.
    r.rig->primaryHandAnchor.reset();
    EXPECT_EQ(r.rig->ResetAnchorPosition(), "The weapon does not have 'Primary Hand Anchor' transform assigned!");
    // A rig without an enemy has no anchors set either, yet the missing enemy is what it reports:
    // that check comes before those of the pieces.
    WeaponRigBehavior* loose = engine::GameObject::Create("loose")->AddComponent<WeaponRigBehavior>();
    EXPECT_EQ(loose->ResetAnchorPosition(), "The weapon is not assigned to an enemy!");
}

}  // namespace
