/*
 * Runs particle effects frame by frame and checks their counts and states: emission over a cycle,
 * stopping, clearing, child systems, pausing, activation and the list of live systems. Most tests
 * build the same one-second effect with MakeEffect, change a setting or call an operation, step
 * the loop and then query the system. Settings changed straight after MakeEffect still apply to
 * the first burst, because that burst is emitted in the first frame. The expected numbers come
 * from counting frames by hand, so changing the shared effect's rate, burst or lifetime changes
 * them too.
 */
#include "EngineTest.hpp"
#include "engine/fx/ParticleSystem.hpp"

using namespace engine;

namespace {

// Frames are 1/60 s; effects are timed on frame boundaries plus half a frame so float sums never tie.
constexpr int kFramesPerSecond = 60;

struct ParticleSystemTest : EngineTest {
    // A one-second burst effect: 10 particles at once, 20 more per second, each living half a second.
    ParticleSystem* MakeEffect(const char* name, Transform* parent = nullptr) {
        BuildScope scope;  // settings first, then OnEnable plays it
        ParticleSystem* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        p->duration = 1.0f;
        p->rateOverTime = 20.0f;
        p->bursts = {{0.0f, 10}};
        // 30.5 frames: a particle is still alive after 30 frames and gone after 31.
        p->startLifetime = 0.5f + 0.5f / kFramesPerSecond;
        return p;
    }
};

TEST_F(ParticleSystemTest, OneShotEmitsForItsDurationAndLivesUntilItsLastParticle) {
    ParticleSystem* p = MakeEffect("blast");
    EXPECT_TRUE(p->isPlaying());
    Loop::Frame();
    EXPECT_EQ(p->particleCount(), 10) << "the burst at 0 and a third of a particle of rate";
    Loop::RunFrames(kFramesPerSecond);
    EXPECT_FALSE(p->isEmitting()) << "the cycle of one second is over";
    EXPECT_TRUE(p->IsAlive());
    // A system that ends its cycle by itself still counts as playing while particles remain,
    // unlike one that was stopped.
    EXPECT_TRUE(p->isPlaying());
    // 31 more frames, just past the 30.5 that the last emitted particle can live.
    Loop::RunFrames(kFramesPerSecond / 2 + 1);
    EXPECT_FALSE(p->IsAlive()) << "every particle has lived its half second";
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, RateAndBurstsRepeatEveryCycleOfALoopingSystem) {
    ParticleSystem* p = MakeEffect("fire");
    p->looping = true;
    // Longer than the whole test, so no particle dies and the count is simply the number emitted.
    p->startLifetime = 100.0f;
    // The extra frame takes in the burst at 3 s, the fourth after those at 0, 1 and 2 s.
    Loop::RunFrames(kFramesPerSecond * 3 + 1);
    EXPECT_EQ(p->particleCount(), 4 * 10 + 3 * 20) << "four bursts and three seconds of rate";
    EXPECT_TRUE(p->isEmitting());
    p->maxParticles = 50;
    p->Clear();
    // These three seconds would emit three bursts and 60 by rate, 90 in all, so the cap of 50 is
    // reached.
    Loop::RunFrames(kFramesPerSecond * 3);
    EXPECT_EQ(p->particleCount(), 50) << "capped";
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieOutOrClearsThem) {
    struct Case {
        ParticleStopBehavior behavior;
        bool aliveAfterStop;
    };
    for (Case k : {Case{ParticleStopBehavior::StopEmitting, true}, Case{ParticleStopBehavior::StopEmittingAndClear, false}}) {
        ParticleSystem* p = MakeEffect("smoke");
        Loop::RunFrames(10);
        p->Stop(true, k.behavior);
        EXPECT_FALSE(p->isEmitting());
        // An explicit stop ends playing at once, even while IsAlive still reports particles that
        // are dying out.
        EXPECT_FALSE(p->isPlaying());
        EXPECT_EQ(p->IsAlive(), k.aliveAfterStop);
        // The count may fall as old particles expire, so the check below allows fewer but not
        // more.
        const int left = p->particleCount();
        Loop::Frame();
        EXPECT_LE(p->particleCount(), left) << "nothing new after a stop";
        // With the frame above this makes 31 frames since the stop, so even the newest particle
        // has expired.
        Loop::RunFrames(kFramesPerSecond / 2);
        EXPECT_FALSE(p->IsAlive());
        p->Play();
        EXPECT_TRUE(p->isEmitting()) << "a stopped system plays again from the start";
        EXPECT_FLOAT_EQ(p->time(), 0.0f);
        // Each case gets its own system; the frame that follows carries out the destruction before
        // the next one is made.
        Destroy(p->gameObject());
        Loop::Frame();
    }
}

TEST_F(ParticleSystemTest, ClearDropsParticlesButKeepsEmitting) {
    ParticleSystem* p = MakeEffect("sparks");
    Loop::RunFrames(5);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isEmitting());
    // Alive with no particles at all, because it is still emitting.
    EXPECT_TRUE(p->IsAlive());
}

TEST_F(ParticleSystemTest, OperationsReachChildSystemsUnlessAskedNotTo) {
    ParticleSystem* root = MakeEffect("explosion");
    ParticleSystem* child = MakeEffect("debris", root->transform());
    ParticleSystem* grandchild = MakeEffect("dust", child->transform());
    // MakeEffect has started all three, so each is stopped on its own, without relying on the
    // recursion under test.
    for (ParticleSystem* p : {root, child, grandchild}) p->Stop(false, ParticleStopBehavior::StopEmittingAndClear);

    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // The root is playing already, and the call must still pass on to the systems below it.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());

    Loop::Frame();
    root->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive()) << "its children still run";
    // The root is empty by now, but the clear still has to go down two levels.
    root->Clear();
    EXPECT_EQ(grandchild->particleCount(), 0);
    // The clear above emptied the whole tree, so once emission stops nothing is left alive.
    root->Stop();
    EXPECT_FALSE(root->IsAlive());
    EXPECT_FALSE(grandchild->isEmitting());
}

TEST_F(ParticleSystemTest, ParticlesCarryTheStartSettingsAndFallWithGravity) {
    ParticleSystem* p = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("muzzle");
        go->transform()->SetPosition({3, 2, 1});
        p = go->AddComponent<ParticleSystem>();
        // Only the Emit call below makes particles, so the count is exactly 20 and emission stays
        // off.
        p->playOnAwake = false;
        p->startColor = Color(1, 0.5f, 0, 1);
        p->startSize = 0.4f;
        // No starting speed, so gravity alone moves the particles and the fall can be predicted.
        p->startSpeed = 0.0f;
        p->gravityModifier = 1.0f;
        p->shapeRadius = 0.5f;
        p->startLifetime = 10;
    }
    p->Emit(20);
    ASSERT_EQ(p->particleCount(), 20);
    EXPECT_TRUE(p->IsAlive());
    EXPECT_FALSE(p->isEmitting());
    std::vector<float> heights;
    for (const Particle& q : p->particles()) {
        EXPECT_EQ(q.color, Color(1, 0.5f, 0, 1));
        EXPECT_FLOAT_EQ(q.size, 0.4f);
        // Particles start within shapeRadius of the object's world position; the small extra
        // allows for rounding.
        EXPECT_LE(glm::length(q.position - Vector3(3, 2, 1)), 0.5f + 1e-5f);
        heights.push_back(q.position.y);
    }
    // All 20 outlive this second, so index i still means the same particle afterwards. Stepping 60
    // frames falls about 4.98 rather than 4.9, which the tolerance covers.
    Loop::RunFrames(kFramesPerSecond);
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_NEAR(p->particles()[i].position.y, heights[i] - 4.9f, 0.15f) << "half g t squared after 1 s";
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticlesWithoutTouchingGameRandom) {
    auto positions = [](ParticleSystem* p) {
        std::vector<Vector3> out;
        for (const Particle& q : p->particles()) out.push_back(q.position);
        return out;
    };
    ParticleSystem* a = MakeEffect("a");
    ParticleSystem* b = MakeEffect("b");
    a->shapeRadius = b->shapeRadius = 1.0f;
    Random::InitState(7);
    // The first number after seed 7. If the particle systems drew from the game's Random, the
    // number read after the three frames would differ.
    const uint32_t expected = [] {
        Random::InitState(7);
        return Random::NextUInt();
    }();
    Random::InitState(7);
    Loop::RunFrames(3);
    EXPECT_EQ(Random::NextUInt(), expected);
    EXPECT_EQ(positions(a), positions(b));
    // The new seed is set before the clear and replay, so the whole new run starts under it.
    b->randomSeed = 99;
    b->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    b->Play();
    Loop::Frame();
    EXPECT_NE(positions(b).front(), positions(a).front());
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysAgain) {
    ParticleSystem* p = MakeEffect("pooled");
    Loop::RunFrames(5);
    p->gameObject()->SetActive(false);
    // Deactivation empties the system at once, with no frame in between.
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
    p->Play();
    EXPECT_FALSE(p->isPlaying()) << "an inactive system does not play";
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    // playOnAwake is consulted on every activation, not just the first.
    p->playOnAwake = false;
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, PausedTimeFreezesParticles) {
    ParticleSystem* p = MakeEffect("frozen");
    Loop::Frame();
    Time::SetTimeScale(0.0f);
    // At normal speed the effect would be over after about 92 frames; here 300 pass and the first
    // burst is still there.
    Loop::RunFrames(kFramesPerSecond * 5);
    EXPECT_EQ(p->particleCount(), 10);
    EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleSystemTest, LiveListsWhatTheRendererDraws) {
    ParticleSystem* shown = MakeEffect("shown");
    ParticleSystem* idle = MakeEffect("idle");
    // Stopped and cleared before its first frame, so it has nothing to draw and stays off the
    // list.
    idle->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    Loop::Frame();
    EXPECT_EQ(ParticleSystem::Live(), (std::vector<ParticleSystem*>{shown}));
    Destroy(shown->gameObject());
    Loop::Frame();
    EXPECT_TRUE(ParticleSystem::Live().empty());
}

}  // namespace
