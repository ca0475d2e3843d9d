#include "EngineTest.hpp"

using namespace engine;

namespace {

struct Counter : Component {
    int fixed = 0, frames = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override { ++frames; }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    Counter* c = GameObject::Create("c")->AddComponent<Counter>();
    Loop::RunFrames(60);  // one second of 1/60 frames, fixed step 0.02
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->lastFixedDelta, 0.02f);
    Time::SetTimeScale(0);
    Loop::RunFrames(60);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_EQ(c->frames, 120);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(TimeTest, RandomIsSeededAndRangesHaveTheirBounds) {
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(3, 5);
        EXPECT_TRUE(v == 3 || v == 4);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(TimeTest, TimeSinceLevelLoadRestartsWithEachScene) {
    SceneManager::AddToBuildList("s", [](Scene&) {});
    Loop::RunFrames(30);
    SceneManager::LoadScene(0);
    Loop::Frame();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
    Loop::RunFrames(6);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-4f);
}

}  // namespace
