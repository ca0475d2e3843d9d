// Rigid bodies: gravity and landing, kinematic following, teleports, forces, explosions and ragdolls.
#include <cmath>

#include "Scene.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "engine/physics/SphereCollider.hpp"

using namespace physics_test;

namespace {

// Gives the body tests a floor whose top is at y = 0, so a crate of size 1 at rest has its centre
// at 0.5. Tests create bodies, change them through Rigidbody or Transform, run frames of 0.02 s
// each (50 make one second), and compare pose and velocity with values worked out by hand. The
// ragdoll fixture further down builds on the same floor.
struct Bodies : PhysicsTest {
    GameObject* ground = nullptr;
    void SetUp() override {
        PhysicsTest::SetUp();
        ground = Box("ground", {0, -0.5f, 0}, {40, 1, 40}, kGround);
    }
    // Adds the collider first and the body second, and sets mass and gravity before a frame has
    // run, so the first step already uses them.
    static Rigidbody* Crate(Vector3 pos, float mass = 1, bool gravity = true, int layer = 0) {
        GameObject* go = Box("crate", pos, {1, 1, 1}, layer);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetUseGravity(gravity);
        return rb;
    }
};

TEST_F(Bodies, ADroppedCrateFallsLandsAndKeepsItsTransformInStep) {
    Rigidbody* rb = Crate({0, 5, 0});
    Loop::RunFrames(10);
    const float y = rb->transform()->position().y;
    EXPECT_LT(y, 5.0f);
    EXPECT_LT(rb->velocity().y, -1.0f);
    // The body and its transform are two views of one pose and must agree after each step.
    EXPECT_NEAR(rb->position().y, y, 1e-5f);

    Loop::RunFrames(200);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
    // Coming to rest is not yet sleep; the extra four seconds leave time for the body to settle.
    Loop::RunFrames(200);
    EXPECT_TRUE(rb->IsSleeping()) << "a body at rest goes to sleep";
}

TEST_F(Bodies, BodiesAndCollidersBuiltInAnyOrderMakeOneBody) {
    for (bool bodyFirst : {true, false}) {
        GameObject* go;
        {
            BuildScope scope;
            go = GameObject::Create("built");
            // The second round uses the other side, because the object of the first round is still
            // standing at x = 5.
            go->transform()->SetPosition({bodyFirst ? 5.f : -5.f, 3, 0});
            if (bodyFirst) go->AddComponent<Rigidbody>();
            GameObject* part = GameObject::Create("part", go->transform());
            part->transform()->SetLocalPosition({0, -0.5f, 0});
            part->AddComponent<SphereCollider>()->SetRadius(0.5f);
            if (!bodyFirst) go->AddComponent<Rigidbody>();
        }
        Loop::RunFrames(150);
        // The sphere rests on the ground, so its parent stands a radius plus the offset above it.
        EXPECT_NEAR(go->transform()->position().y, 1.0f, 0.05f) << (bodyFirst ? "body first" : "collider first");
    }
}

TEST_F(Bodies, CollidersReparentedUnderABodyBecomePartOfIt) {
    Rigidbody* rb = Crate({0, 5, 0});
    rb->SetUseGravity(false);
    // The collider sits on a grandchild: re-parenting its parent must reach it too.
    GameObject* holder = GameObject::Create("holder");
    // The leg spans y = 2.5 to 4.5 and so ends right where the crate, from 4.5 to 5.5, begins. The
    // crate's centre is 5 - 2.5 = 2.5 above the foot of the leg, which is the height expected
    // after landing.
    GameObject* leg = Box("leg", {0, 3.5f, 0}, {1, 2, 1});
    leg->transform()->SetParent(holder->transform());
    holder->transform()->SetParent(rb->transform());
    rb->SetUseGravity(true);
    Loop::RunFrames(150);
    // The body stands on its leg: leg bottom on the floor, body centre 2.5 above it.
    EXPECT_NEAR(rb->transform()->position().y, 2.5f, 0.05f);

    // Asleep by now; taking the leg away wakes it and it drops to the floor.
    holder->transform()->SetParent(nullptr);
    // Checked before the next frame: detaching must clear the link to the body at once, for a
    // grandchild too.
    EXPECT_EQ(leg->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    // Moved aside, as the leg still has its collider and the crate would otherwise land on it
    // instead of the floor.
    holder->transform()->SetPosition({10, 0, 0});
    Loop::RunFrames(100);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, WithoutGravityAVelocityCarriesTheBodyAlong) {
    Rigidbody* rb = Crate({0, 5, 0}, 1, false);
    rb->SetVelocity({2, 0, 0});
    Loop::RunFrames(50);  // one second
    // 2 units per second for 50 * 0.02 = 1 second.
    EXPECT_NEAR(rb->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->transform()->position().y, 5.0f, 1e-4f);
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndNeverFalls) {
    Rigidbody* rb = Crate({0, 5, 0});
    rb->SetIsKinematic(true);
    Loop::RunFrames(20);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, 5.0f);
    rb->transform()->SetPosition({3, 4, 0});
    // No frame has run since the move, so the body has to take over the transform's pose by the
    // time it is read.
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
    // A kinematic body ignores forces: after five frames x is still 3.
    rb->AddForce({100, 0, 0}, ForceMode::Impulse);
    Loop::RunFrames(5);
    EXPECT_FLOAT_EQ(rb->transform()->position().x, 3.0f);
    // Back to dynamic: it falls again.
    rb->SetIsKinematic(false);
    Loop::RunFrames(10);
    EXPECT_LT(rb->transform()->position().y, 4.0f);
}

TEST_F(Bodies, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody* rb = Crate({0, 5, 0}, 1, false);
    rb->SetVelocity({1, 0, 0});
    Loop::Frame();
    rb->transform()->SetPosition({-8, 2, 0});
    EXPECT_NEAR(rb->position().x, -8.0f, 1e-5f);
    Loop::Frame();
    // One frame at velocity 1 adds 0.02 to the new place. A teleport that cleared the velocity
    // would leave the body at exactly -8.
    EXPECT_NEAR(rb->transform()->position().x, -8.0f + 0.02f, 1e-4f) << "and keeps its velocity";
}

TEST_F(Bodies, ForceModesChangeVelocityAsTheyPromise) {
    struct Case {
        const char* what;
        ForceMode mode;
        float push;
        float expected;  // x velocity of a 2 kg body after one step
    };
    // Worked for the 2 kg body: an impulse of 4 gives 4 / 2 = 2, a velocity change of 4 gives 4, a
    // force of 100 gives 100 / 2 * 0.02 = 1, and an acceleration of 100 gives 100 * 0.02 = 2.
    const Case cases[] = {
        {"impulse divides by mass", ForceMode::Impulse, 4, 2},
        {"velocity change ignores mass", ForceMode::VelocityChange, 4, 4},
        {"force acts over one step", ForceMode::Force, 100, 100.0f / 2 * 0.02f},
        {"acceleration over one step", ForceMode::Acceleration, 100, 100 * 0.02f},
    };
    float z = -10;
    for (const Case& c : cases) {
        // Earlier crates stay in the scene, so each one gets its own place 3 units further along z
        // and they can't touch.
        Rigidbody* rb = Crate({0, 5, z += 3}, 2, false);
        rb->AddForce({c.push, 0, 0}, c.mode);
        Loop::Frame();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << c.what;
    }
}

TEST_F(Bodies, AnExplosionPushesEveryBodyAwayFromItsCentreWithFallOff) {
    const Vector3 blast{0, 5, 0};
    const Vector3 spots[] = {{3, 5, 0}, {-3, 5, 0}, {0, 5, 3}, {2, 5, -2}, {0, 8, 0}, {-1, 5, 6}};
    std::vector<Rigidbody*> bodies;
    for (Vector3 p : spots) bodies.push_back(Crate(p, 1, false));
    Rigidbody* far = Crate({20, 5, 0}, 1, false);
    // No frame runs after the pushes, so the velocities read below are the bare effect of the
    // impulse, before movement or contacts can alter them.
    for (Rigidbody* rb : bodies) rb->AddExplosionForce(10, blast, 10, 0, ForceMode::Impulse);
    far->AddExplosionForce(10, blast, 10, 0, ForceMode::Impulse);
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Vector3 away = math::Normalized(spots[i] - blast);
        const Vector3 v = bodies[i]->velocity();
        EXPECT_GT(glm::dot(math::Normalized(v), away), 0.9999f) << "body " << i;
        // The strength falls off linearly to zero at the radius. A 1 kg body 3 units away gets 10
        // * (1 - 3 / 10) = 7.
        EXPECT_NEAR(glm::length(v), 10 * (1 - glm::length(spots[i] - blast) / 10), 1e-3f) << "body " << i;
    }
    EXPECT_EQ(far->velocity(), Vector3(0.0f)) << "beyond the radius";

    // No radius: full strength at any distance; the upwards modifier lifts the push.
    Rigidbody* lifted = Crate({30, 5, 0}, 1, false);
    lifted->AddExplosionForce(10, {25, 5, 0}, 0, 1, ForceMode::Impulse);
    // The upwards modifier turns the push without making it stronger: its length stays 10 while
    // part of it now points up.
    EXPECT_NEAR(glm::length(lifted->velocity()), 10.0f, 1e-3f);
    EXPECT_GT(lifted->velocity().y, 0.5f);
}

TEST_F(Bodies, SleepAndWakeUp) {
    Rigidbody* rb = Crate({0, 5, 0}, 1, false);
    rb->SetVelocity({1, 0, 0});
    // Sleep outranks a velocity set before it: the body stays where it is for five frames.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Loop::RunFrames(5);
    EXPECT_FLOAT_EQ(rb->transform()->position().x, 0.0f);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    // The added velocity alone carries it 1 * 5 * 0.02 = 0.1, comfortably past the 0.05 asked for.
    Loop::RunFrames(5);
    EXPECT_GT(rb->transform()->position().x, 0.05f);
}

TEST_F(Bodies, IgnoredLayersFallThroughEachOther) {
    Physics::IgnoreLayerCollision(kRagdoll, kGround);
    Rigidbody* ghost = Crate({0, 2, 0}, 1, true, kRagdoll);
    // A crate on a layer that still collides with the ground is the control: it shows that the
    // floor itself holds.
    Rigidbody* solid = Crate({3, 2, 0});
    Loop::RunFrames(100);
    EXPECT_LT(ghost->transform()->position().y, -3.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
}

// Adds an enemy with a small skeleton: the spine under the enemy, the head under the spine, both
// on the ragdoll layer, and a gun on the enemy's layer that a ragdoll has to leave alone.
struct RagdollTest : Bodies {
    GameObject* enemy = nullptr;
    GameObject* spine = nullptr;
    GameObject* head = nullptr;
    GameObject* gun = nullptr;

    // Each bone gets a body of its own in addition to its place in the hierarchy, so physics can
    // move it apart from its parent.
    GameObject* Bone(const char* name, Transform* parent, Vector3 local, int layer) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform()->SetLocalPosition(local);
        go->AddComponent<Rigidbody>();
        go->AddComponent<CapsuleCollider>()->SetHeight(0.6f);
        go->GetComponent<CapsuleCollider>()->SetRadius(0.15f);
        return go;
    }
    void SetUp() override {
        Bodies::SetUp();
        enemy = GameObject::Create("enemy");
        enemy->SetLayer(kEnemy);
        enemy->transform()->SetPosition({0, 0, 0});
        auto* own = enemy->AddComponent<Rigidbody>();
        // Kinematic, so the enemy itself doesn't fall and carry its bones along.
        own->SetIsKinematic(true);
        spine = Bone("spine", enemy->transform(), {0, 1.2f, 0}, kRagdoll);
        head = Bone("head", spine->transform(), {0, 0.6f, 0}, kRagdoll);
        gun = Bone("gun", enemy->transform(), {0.5f, 1, 0}, kEnemy);
    }
};

TEST_F(RagdollTest, InitCapturesTheBonesOnItsLayerAndRestsThem) {
    Ragdoll ragdoll;
    ragdoll.Init(enemy->transform(), kRagdoll);
    // Spine and head. The gun and the enemy have bodies as well but are on another layer.
    EXPECT_EQ(ragdoll.boneCount(), 2u);
    EXPECT_FALSE(ragdoll.isActive());
    for (GameObject* bone : {spine, head}) {
        auto* rb = bone->GetComponent<Rigidbody>();
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_FALSE(rb->useGravity());
        EXPECT_TRUE(rb->IsSleeping());
        EXPECT_FALSE(bone->GetComponent<Collider>()->enabled());
    }
    EXPECT_FALSE(gun->GetComponent<Rigidbody>()->isKinematic()) << "not on the ragdoll layer";
    Loop::RunFrames(20);
    // The head rests at 1.2 + 0.6 = 1.8, its place in the hierarchy.
    EXPECT_NEAR(head->transform()->position().y, 1.8f, 1e-5f) << "resting bones stay put";
}

TEST_F(RagdollTest, ActivateThrowsTheBonesAwayAndDeactivateAndResetPutThemBack) {
    Ragdoll ragdoll;
    ragdoll.Init(enemy->transform(), kRagdoll);
    const Vector3 spineStart = spine->transform()->position();
    // The point is at the spine's height and 2 units behind it, so the push runs along +z.
    ragdoll.Activate(3, {0, 1.2f, -2}, 100);  // shot from behind
    EXPECT_TRUE(ragdoll.isActive());
    EXPECT_TRUE(spine->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(spine->GetComponent<Rigidbody>()->IsSleeping());
    Loop::RunFrames(10);
    EXPECT_GT(spine->transform()->position().z, spineStart.z + 0.1f) << "pushed forward, away from the shot";
    EXPECT_GT(head->transform()->position().z, 0.1f);

    ragdoll.Deactivate();
    // Taken after Deactivate, which stops the bones where the throw has carried them. Going back
    // to the start is a separate step, ResetPoses.
    const Vector3 frozen = spine->transform()->position();
    Loop::RunFrames(10);
    EXPECT_EQ(spine->transform()->position(), frozen);
    EXPECT_FALSE(spine->GetComponent<Collider>()->enabled());

    ragdoll.ResetPoses();
    // Compared in local space, since the poses to restore are those the bones had relative to
    // their parents when Init ran.
    EXPECT_NEAR(glm::length(spine->transform()->localPosition() - Vector3(0, 1.2f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(head->transform()->localPosition() - Vector3(0, 0.6f, 0)), 0.0f, 1e-5f);
}

}  // namespace
