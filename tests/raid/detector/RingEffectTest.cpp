// The pooled ring effect: growth, colour along the gradient, and its ring back in the pool at the end.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshFilter.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/RingEffectCase.hpp"
#include "raid/characters/RingEffectController.hpp"

using engine::Color;
using engine::Vector3;

// The effect is driven by tweens, so a tween host must exist before one is spawned. The controller
// is left to each test, because one of them needs it to be absent.
class RingEffectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        host->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
    }
    // Creating the controller is what makes the static SpawnEffect work. Its prefab is a name with
    // a builder function, and the name shows up in the pooled objects, such as "Ring e0". Both
    // fields are filled inside the build scope, which ends on return.
    RingEffectController* Controller() {
        engine::BuildScope scope;
        auto* controller = engine::GameObject::Create("Ring Effects")->AddComponent<RingEffectController>();
        controller->ringEffectPrefab = {"Ring", [](engine::Transform* parent) {
                                            engine::GameObject* go = engine::GameObject::Create("Ring", parent);
                                            go->AddComponent<engine::MeshFilter>();
                                            go->AddComponent<engine::MeshRenderer>();
                                            return go;
                                        }};
        // Opaque red to fully transparent blue changes red, blue and alpha together, so one sample
        // half way checks three channels.
        controller->defaultGradient = engine::Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 0});
        return controller;
    }
    // The tint is kept in the renderer's property block under the effect's colour id, so it is
    // read from there and not from a material.
    static Color ColourOf(engine::GameObject* ring) {
        engine::MaterialPropertyBlock block;
        ring->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetColor(RingEffectCase::ColorId());
    }
};

TEST_F(RingEffectTest, WithoutAControllerNothingSpawns) {
    EXPECT_EQ(RingEffectController::SpawnEffect({0, 0, 0}, 4, 1, Corvane::Ease::Type::Linear), nullptr);
    EXPECT_TRUE(engine::Log::Contains("no ring effect controller"));
}

// The scale is 0 at the spawn, then runs from 0.1 to the requested size. Half way to 4.5 that is
// 0.1 + 0.5 * 4.4 = 2.3. One frame is worth about 0.07 of scale, so the tolerance of 0.1 allows
// the tween to be a frame early or late.
TEST_F(RingEffectTest, TheRingGrowsThroughTheGradientAndGoesBack) {
    Controller();
    auto effect = RingEffectController::SpawnEffect({2, 0.1f, 3}, 4.5f, 1.0f, Corvane::Ease::Type::Linear);
    ASSERT_NE(effect, nullptr);
    engine::GameObject* ring = engine::GameObject::Find("Ring e0");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(ring->transform()->position(), Vector3(2, 0.1f, 3));
    EXPECT_EQ(ring->transform()->localScale(), Vector3(0.0f));

    engine::Loop::RunFrames(30);  // half way
    const float scale = ring->transform()->localScale().x;
    EXPECT_NEAR(scale, 0.1f + 0.5f * 4.4f, 0.1f);
    const Color mid = ColourOf(ring);
    EXPECT_NEAR(mid.r, 0.5f, 0.03f);
    EXPECT_NEAR(mid.b, 0.5f, 0.03f);
    EXPECT_NEAR(mid.a, 0.5f, 0.03f);

    // 30 + 35 = 65 frames, a little past the one second the effect lasts. The ring keeps its final
    // scale and colour while it waits in the pool.
    engine::Loop::RunFrames(35);
    EXPECT_FALSE(ring->activeSelf()) << "back in its pool";
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 4.5f);
    EXPECT_EQ(ColourOf(ring), (Color{0, 0, 1, 0}));

    // The next effect takes the same ring, with its own gradient.
    RingEffectController::SpawnEffect({0, 0, 0}, 2, 0.5f, Corvane::Ease::Type::Linear,
                                      engine::Gradient::Between({0, 1, 0, 1}, {0, 1, 0, 1}));
    EXPECT_TRUE(ring->activeSelf());
    engine::Loop::Frame();
    // Both ends of this gradient are the same green, so the expected colour does not depend on how
    // far the tween has come.
    EXPECT_EQ(ColourOf(ring), (Color{0, 1, 0, 1}));
    // A second object would carry the next number; its absence shows that the returned ring was
    // reused.
    EXPECT_EQ(engine::GameObject::Find("Ring e1"), nullptr);
}

// The ring goes after 5 of 60 frames, and 70 more carry the tween beyond its planned end, so any
// step or finish that still used the ring would run here.
TEST_F(RingEffectTest, ARingDestroyedMidWayEndsItsEffectQuietly) {
    RingEffectController* controller = Controller();
    auto effect = RingEffectController::SpawnEffect({0, 0, 0}, 3, 1.0f, Corvane::Ease::Type::Linear);
    engine::Loop::RunFrames(5);
    engine::DestroyImmediate(engine::GameObject::Find("Ring e0"));
    engine::Loop::RunFrames(70);
    EXPECT_FALSE(effect->Validate());
    engine::Destroy(controller->gameObject());
    engine::Loop::Frame();
    // The static pointer must be cleared with the controller, or the next SpawnEffect would reach
    // a destroyed object instead of returning null.
    EXPECT_EQ(RingEffectController::ringEffectController(), nullptr);
    EXPECT_EQ(RingEffectController::SpawnEffect({0, 0, 0}, 3, 1, Corvane::Ease::Type::Linear), nullptr);
}
