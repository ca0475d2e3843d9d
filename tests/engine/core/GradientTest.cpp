/*
 * Checks that a gradient blends colour and alpha separately, each over its own sorted keys, and
 * what it gives with few or no keys.
 */
#include <gtest/gtest.h>

#include "engine/core/Gradient.hpp"

using engine::Color;
using engine::Gradient;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, ColourAndAlphaBlendBetweenTheirOwnKeysAndHoldOutside) {
    // Keys out of order; alpha on its own times.
    Gradient g({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}}, {{1.0f, 0.0f}, {0.0f, 0.8f}});
    // Time 0.25 is halfway from red at 0 to green at 0.5. Alpha falls from 1 at 0 to 0 at 0.8, so
    // it is 1 - 0.25 / 0.8 = 0.6875.
    ExpectColor(g.Evaluate(0.25f), {0.5f, 0.5f, 0, 0.6875f});
    ExpectColor(g.Evaluate(0.75f), {0, 0.5f, 0.5f, 0.0625f});
    ExpectColor(g.Evaluate(-1.0f), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(0.9f), {0, 0.2f, 0.8f, 0});
    ExpectColor(g.Evaluate(2.0f), {0, 0, 1, 0});
}

TEST(GradientTest, EmptyKeysGiveOpaqueWhiteAndOneKeyIsConstant) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::white());
    // Without alpha keys the result is opaque; the 0.1 inside the colour key is ignored.
    Gradient one({{{0.2f, 0.4f, 0.6f, 0.1f}, 0.5f}}, {});
    ExpectColor(one.Evaluate(0.0f), {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(one.Evaluate(1.0f), {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(Gradient::Between({1, 1, 1, 1}, {1, 0, 0, 0}).Evaluate(0.5f), {1, 0.5f, 0.5f, 0.5f});
}

}  // namespace
