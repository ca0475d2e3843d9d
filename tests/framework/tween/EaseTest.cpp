/*
 * Samples the built-in easing curves, then looks up custom curves by name or hash, and finally
 * loads the module asset that sizes the tween engine and supplies a custom curve. The built-in
 * curves depend on progress alone, so their tests just compare numbers. Custom curves are shared
 * static state, so the tests that look them up first call Ease::Init or let the module fill it.
 * Failed lookups are logged and still return something usable.
 */
#include <cmath>
#include <string>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TweenInitModule.hpp"

using namespace Corvane;
using engine::AnimationCurve;
using engine::Log;
using T = Ease::Type;

namespace {

struct EaseTest : EngineTest {};

TEST_F(EaseTest, EveryCurveRunsFromZeroToOne) {
    // The cast relies on the enum values running from 0 to kTypeCount - 1 without gaps.
    for (int i = 0; i < Ease::kTypeCount; ++i) {
        ASSERT_NE(Ease::GetFunction(T(i)), nullptr) << i;
        EXPECT_NEAR(Ease::Interpolate(0.0f, T(i)), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(Ease::Interpolate(1.0f, T(i)), 1.0f, 1e-5f) << i;
    }
}

TEST_F(EaseTest, CurvesMatchTheirShapes) {
    struct Row {
        T type;
        float p, expected;
    };
    // The values follow from the formulas: QuadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75, and QuartInOut
    // at 0.75 is 1 - 8 * 0.25^4 = 0.96875. Symmetric in-out curves cross 0.5 in the middle
    // whatever their power, so the power ones are sampled at a quarter or three quarters, where
    // they differ.
    const Row rows[] = {
        {T::Linear, 0.3f, 0.3f},
        {T::QuadIn, 0.5f, 0.25f},
        {T::QuadOut, 0.5f, 0.75f},
        {T::QuadOutIn, 0.25f, 0.125f},  // an in-out curve despite its name
        {T::QuadOutIn, 0.75f, 0.875f},
        {T::CubicIn, 0.5f, 0.125f},
        {T::CubicOut, 0.5f, 0.875f},
        {T::CubicInOut, 0.25f, 0.0625f},
        {T::CubicInOut, 0.75f, 0.9375f},
        {T::QuartIn, 0.5f, 0.0625f},
        {T::QuartOut, 0.5f, 0.9375f},
        {T::QuartInOut, 0.75f, 0.96875f},
        {T::QuintIn, 0.5f, 0.03125f},
        {T::QuintOut, 0.5f, 0.96875f},
        {T::QuintInOut, 0.25f, 0.015625f},
        {T::SineIn, 0.5f, 1.0f - std::sqrt(0.5f)},
        {T::SineOut, 0.5f, std::sqrt(0.5f)},
        {T::SineInOut, 0.5f, 0.5f},
        {T::CircIn, 0.6f, 0.2f},
        {T::CircOut, 0.4f, 0.8f},
        {T::CircInOut, 0.5f, 0.5f},
        {T::ExpoIn, 0.5f, 0.03125f},
        {T::ExpoOut, 0.5f, 0.96875f},
        {T::ExpoInOut, 0.25f, 0.015625f},
        {T::ElasticIn, 0.5f, std::sin(20.420353f * 0.5f) * 0.03125f},
        {T::ElasticOut, 0.5f, std::sin(-20.420353f * 1.5f) * 0.03125f + 1.0f},
        {T::ElastinInOut, 0.5f, 0.5f},
        {T::BackIn, 0.5f, -0.375f},
        {T::BackOut, 0.5f, 1.375f},
        {T::BackInOut, 0.25f, -0.1875f},
        {T::BounceOut, 0.2f, 0.3025f},
        {T::BounceIn, 0.8f, 1.0f - 0.3025f},
        {T::BounceInOut, 0.25f, 0.5f * (1.0f - Ease::BounceEaseOut(0.5f))},
    };
    for (const Row& r : rows) EXPECT_NEAR(Ease::Interpolate(r.p, r.type), r.expected, 1e-5f) << int(r.type);
}

TEST_F(EaseTest, EndpointsHaveNoRoundingResidue) {
    // Compared exactly, not nearly: the plain formula 2^(10(p - 1)) gives about 0.001 at p = 0, so
    // the ends need handling of their own.
    EXPECT_EQ(Ease::Interpolate(0.0f, T::ExpoIn), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, T::ExpoOut), 1.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, T::BounceOut), 1.0f);
    EXPECT_EQ(Ease::Interpolate(0.0f, T::ExpoInOut), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, T::ExpoInOut), 1.0f);
}

TEST_F(EaseTest, OvershootingCurvesAreNotClamped) {
    // Clamping the result to 0..1 would flatten the pull-back and the overshoot that these curves
    // exist for.
    EXPECT_LT(Ease::Interpolate(0.3f, T::BackIn), 0.0f);
    EXPECT_GT(Ease::Interpolate(0.7f, T::BackOut), 1.0f);
    EXPECT_GT(Ease::Interpolate(1.5f, T::Linear), 1.0f);  // a last step past 1 is evaluated as given
}

TEST_F(EaseTest, AnUnknownTypeLogsAndEasesLinearly) {
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.3f, T(31)), 0.3f);
    EXPECT_TRUE(Log::Contains("[Tween]: Unknown easing type 31", engine::LogLevel::Error));
}

TEST_F(EaseTest, CustomCurvesAreFoundByNameOrHashAndTheFirstOfANameWins) {
    auto first = std::make_shared<CustomEasingFunction>("Snap", AnimationCurve::Linear(0, 0, 2, 1));
    auto second = std::make_shared<CustomEasingFunction>("Snap", AnimationCurve::Constant(0, 1, 0.5f));
    auto other = std::make_shared<CustomEasingFunction>("小跳", AnimationCurve::Linear(0, 1, 1, 0));
    // The list has a null entry and a repeated name, and Init must cope with both. Identity is
    // what tells the two Snap curves apart, as both would read 0.5 at progress 0.5.
    Ease::Init({first, nullptr, second, other});
    EXPECT_EQ(Ease::GetCustomEasingFunction("Snap"), first);
    EXPECT_EQ(Ease::GetCustomEasingFunction(NameHash("小跳")), other);
    // The curve spans 0..2 s; progress 0.5 reads it at 1 s.
    EXPECT_FLOAT_EQ(first->totalEasingTime(), 2.0f);
    EXPECT_NEAR(first->Interpolate(0.5f), 0.5f, 1e-6f);
    EXPECT_FALSE(Log::Contains("missing"));
}

TEST_F(EaseTest, AMissingCustomCurveLogsAndFallsBackToTheLinearDefault) {
    // Drops whatever an earlier test registered, so that only the default is left.
    Ease::Init({});
    auto byName = Ease::GetCustomEasingFunction("BackOutLight");
    EXPECT_TRUE(Log::Contains("[Tween]: Custom easing BackOutLight is missing!", engine::LogLevel::Error));
    EXPECT_EQ(byName->Name(), "default");
    EXPECT_NEAR(byName->Interpolate(0.25f), 0.25f, 1e-6f);
    // The cast picks the lookup by hash. A hash cannot be turned back into a name, so this message
    // has none.
    auto byHash = Ease::GetCustomEasingFunction(int32_t(12345));
    EXPECT_TRUE(Log::Contains("[Tween]: Custom easing is missing!", engine::LogLevel::Error));
    EXPECT_EQ(byHash, byName);
}

TEST_F(EaseTest, TheModuleAssetSizesTheEngineAndProvidesBackOutLight) {
    // The type has to be known before the file is loaded, as the loader creates the asset from its
    // type name.
    engine::AssetDatabase::RegisterType<TweenInitModule>("TweenInitModule");
    ASSERT_EQ(engine::AssetDatabase::LoadFile(std::string(HOLDOUT_SOURCE_DIR) + "/content/data/tween.json"), 1);
    engine::AssetDatabase::FinishLoading();
    auto* module = engine::AssetDatabase::Get<TweenInitModule>("TweenInitModule");
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->ModuleName(), "Tween");

    auto* host = engine::GameObject::Create("[Initializer]");
    // Creating the component applies the asset: it sets the singleton, sizes the holders and
    // registers the custom curves.
    Tween* tween = module->CreateComponent(host);
    ASSERT_EQ(Tween::instance(), tween);
    auto holders = Tween::Tweens();
    // These sizes count slots set aside up front, as no tween has been started yet.
    EXPECT_EQ(holders[0]->tweens().size(), 300u);
    EXPECT_EQ(holders[1]->tweens().size(), 30u);
    EXPECT_EQ(holders[2]->tweens().size(), 0u);

    auto curve = Ease::GetCustomEasingFunction("BackOutLight");
    EXPECT_EQ(curve->Name(), "BackOutLight");
    EXPECT_FALSE(Log::Contains("", engine::LogLevel::Error));
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, curve->Interpolate(i / 100.0f));
    EXPECT_GT(peak, 1.0f);  // a light overshoot
    EXPECT_LT(peak, 1.15f);
    EXPECT_FLOAT_EQ(curve->Interpolate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve->Interpolate(0.0f), 0.0f);
    // The fixture has no teardown of its own, so the loaded module is removed here.
    engine::AssetDatabase::Clear();
}

}  // namespace
