/*
 * Checks tweens of animator layer weights and the waits that end together with an animation or a
 * particle system. Step pushes the per-frame holder forward by an exact delta, which suits the
 * weights; the waits use Frames, because the particles must be simulated as well as watched. Two
 * of the tests also check that the holder is empty, so a case that outlives its object or never
 * should have started shows up.
 */
#include "TweenFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/tween/AnimationTweenCases.hpp"
#include "framework/tween/ParticleTweenCases.hpp"

using namespace Corvane;
using engine::GameObject;

namespace {

struct AnimationCasesTest : TweenTest {
    void SetUp() override {
        TweenTest::SetUp();
        // Base gets index 0 and starts at weight 1; Shooting gets index 1 and starts at 0. The
        // tests read the weights by these indices.
        controller.AddLayer("Base");
        controller.AddLayer("Shooting", 0.0f);
        animator = GameObject::Create("soldier")->AddComponent<engine::Animator>();
        animator->SetController(&controller);
    }
    void TearDown() override {
        animator = nullptr;
        TweenTest::TearDown();  // the animator goes before its controller
    }
    void Step(float dt) { PerFrame().Update(dt, dt); }
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimationCasesTest, LayerWeightsTweenByNameOrIndex) {
    AnimationTweenCases::DOLayerWeight(animator, "Shooting", 1.0f, 1.0f);
    AnimationTweenCases::DOLayerWeight(animator, 0, 0.0f, 1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 0.75f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 0.0f);
}

TEST_F(AnimationCasesTest, AnUnknownLayerIsLoggedAndNothingRuns) {
    // A failed lookup still returns a case, so calls can be chained on it, but the case is
    // inactive and takes no place in the holder.
    auto byName = AnimationTweenCases::DOLayerWeight(animator, "Aim", 1.0f, 1.0f);
    EXPECT_TRUE(engine::Log::Contains("has no layer \"Aim\"", engine::LogLevel::Error));
    auto byIndex = AnimationTweenCases::DOLayerWeight(animator, 5, 1.0f, 1.0f);
    EXPECT_TRUE(engine::Log::Contains("has no layer 5", engine::LogLevel::Error));
    EXPECT_FALSE(byName->IsActive());
    EXPECT_FALSE(byIndex->IsActive());
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

// Any animation that reports whether it plays can be waited for.
struct LegacyClip : engine::Component {
    bool playing = true;
    bool isPlaying() const { return playing; }
};

TEST_F(AnimationCasesTest, WaitsEndWhenTheAnimationOrTheParticlesAreDone) {
    auto* clip = GameObject::Create("door")->AddComponent<LegacyClip>();
    int doorDone = 0;
    AnimationTweenCases::WaitForEnd(clip)->OnComplete([&] { ++doorDone; });

    auto* sparks = GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
    sparks->duration = 0.2f;
    sparks->startLifetime = 0.3f;
    sparks->Play();
    int sparksDone = 0;
    ParticleTweenCases::WaitForEnd(sparks)->OnComplete([&] { ++sparksDone; });

    // Ten frames are about 0.17 s, still inside the 0.2 s of emission, so both waits must be
    // pending.
    Frames(10);
    EXPECT_EQ(doorDone, 0);
    EXPECT_EQ(sparksDone, 0);
    clip->playing = false;
    Frames(30);  // emission ends at 0.2 s, the last particles die 0.3 s later
    EXPECT_EQ(doorDone, 1);
    EXPECT_EQ(sparksDone, 1);
    EXPECT_FALSE(sparks->IsAlive());

    // A wait on a system destroyed before it finished just ends.
    auto* smoke = GameObject::Create("smoke")->AddComponent<engine::ParticleSystem>();
    // A looping system does not run out, so only its destruction can end this wait.
    smoke->looping = true;
    smoke->Play();
    int smokeDone = 0;
    ParticleTweenCases::WaitForEnd(smoke)->OnComplete([&] { ++smokeDone; });
    engine::DestroyImmediate(smoke->gameObject());
    Frames(2);
    EXPECT_EQ(smokeDone, 0);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

}  // namespace
