/*
 * Checks the pair types for ints, floats, vectors and colours: how they draw random values,
 * interpolate, convert and calculate. Draws are repeated and compared with the ends of the pair,
 * and for ints the whole set of drawn values is compared. The exact cases pin down rounding,
 * truncation and clamping, which differ from one operation to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "EngineTest.hpp"
#include "framework/core/DuoTypes.hpp"

using namespace Corvane;

namespace {

class DuoTypesTest : public EngineTest {};

TEST_F(DuoTypesTest, IntDrawIncludesBothEndsWhileRangeExcludesTheSecond) {
    DuoInt pair(2, 5);
    std::set<int> drawn, ranged;
    // With 400 draws over at most four values, missing one of them is practically impossible if
    // they are equally likely.
    for (int i = 0; i < 400; ++i) {
        drawn.insert(pair.Random());
        ranged.insert(DuoTypesExtensions::Range(pair));
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(ranged, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(DuoInt(7, 7).Random(), 7);
}

TEST_F(DuoTypesTest, FloatDrawsStayInRange) {
    DuoFloat pair(-1.5f, 2.0f);
    for (int i = 0; i < 200; ++i) {
        float a = pair.Random(), b = DuoTypesExtensions::Range(pair);
        EXPECT_GE(a, -1.5f);
        EXPECT_LE(a, 2.0f);
        EXPECT_GE(b, -1.5f);
        EXPECT_LE(b, 2.0f);
    }
}

TEST_F(DuoTypesTest, LerpClampsTAndIntLerpRoundsHalvesToEven) {
    // A t outside 0 to 1 is brought to the nearer end, so the result never leaves the pair.
    EXPECT_FLOAT_EQ(DuoFloat(0, 10).Lerp(1.5f), 10.0f);
    EXPECT_FLOAT_EQ(DuoFloat(0, 10).Lerp(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(DuoFloat(0, 10).Lerp(0.25f), 2.5f);
    EXPECT_EQ(DuoInt(0, 3).Lerp(0.5f), 2);   // 1.5 goes to the even 2
    EXPECT_EQ(DuoInt(0, 5).Lerp(0.5f), 2);   // 2.5 goes to the even 2
    EXPECT_EQ(DuoInt(0, 3).Lerp(1.5f), 3);
    EXPECT_EQ(DuoInt(4, 1).Lerp(0.5f), 2);   // 2.5 in a descending pair, still within it
    EXPECT_EQ(DuoInt(4, 1).Lerp(-2.0f), 4);
}

TEST_F(DuoTypesTest, IntArithmeticTruncatesFloatProducts) {
    // 4.5 and 10.5 lose their fractions and become 4 and 10, unlike Lerp, which rounds.
    EXPECT_EQ(DuoInt(3, 7) * 1.5f, DuoInt(4, 10));
    EXPECT_EQ(DuoInt(-3, 7) * 0.5f, DuoInt(-1, 3));  // toward zero
    EXPECT_EQ(DuoInt(2, 3) * DuoInt(4, 5), DuoInt(8, 15));
    EXPECT_EQ(DuoInt(9, 7) / 2, DuoInt(4, 3));
    EXPECT_EQ(DuoInt(DuoFloat(1.9f, -2.7f)), DuoInt(1, -2));
    EXPECT_EQ(DuoFloat(DuoInt(1, 2)), DuoFloat(1, 2));
    EXPECT_EQ(DuoInt(1, 5).Clamp(9), 5);
    EXPECT_EQ(DuoInt(1, 5).ToString(), "(1, 5)");
}

TEST_F(DuoTypesTest, FloatArithmeticConversionsAndRemap) {
    DuoFloat a(1, 2), b(3, 5);
    EXPECT_EQ(-a, DuoFloat(-1, -2));
    EXPECT_EQ(a + b, DuoFloat(4, 7));
    EXPECT_EQ(b - a, DuoFloat(2, 3));
    EXPECT_EQ(a * b, DuoFloat(3, 10));
    EXPECT_EQ(b / a, DuoFloat(3, 2.5f));
    EXPECT_EQ(a * 2.0f, DuoFloat(2, 4));
    EXPECT_EQ(b / 2.0f, DuoFloat(1.5f, 2.5f));
    EXPECT_EQ(DuoFloat(engine::Vector2(3, 4)).ToVector2(), engine::Vector2(3, 4));
    EXPECT_EQ(DuoFloat::MinusOneOne(), DuoFloat(-1, 1));
    EXPECT_FLOAT_EQ(DuoFloat(0, 10).Clamp(-3), 0.0f);
    // 2.5 is a quarter of the way from 0 to 10, and a quarter of the way from 100 to 200 is 125.
    EXPECT_FLOAT_EQ(DuoFloat(0, 10).Remap(2.5f, DuoFloat(100, 200)), 125.0f);
    EXPECT_FLOAT_EQ(DuoFloat(0, 10).Remap(20.0f, DuoFloat(0, 1)), 2.0f);  // not clamped
    // A source pair of width zero would mean dividing by zero; the lower end of the target is
    // returned instead.
    EXPECT_FLOAT_EQ(DuoFloat(3, 3).Remap(7.0f, DuoFloat(1, 2)), 1.0f);
    EXPECT_EQ(DuoFloat(0.5f, -2).ToString(), "(0.5, -2)");
}

TEST_F(DuoTypesTest, VectorComponentsAreDrawnIndependently) {
    DuoVector3 range({0, 10, -5}, {1, 10, 5});
    bool independent = false;
    for (int i = 0; i < 100; ++i) {
        engine::Vector3 v = range.Random();
        EXPECT_GE(v.x, 0.0f);
        EXPECT_LE(v.x, 1.0f);
        EXPECT_EQ(v.y, 10.0f);
        EXPECT_GE(v.z, -5.0f);
        EXPECT_LE(v.z, 5.0f);
        // Both values are brought to the range 0 to 1. Drawn from one shared value they would be
        // equal, so a single gap above 0.2 proves separate draws.
        if (std::abs((v.z + 5.0f) / 10.0f - v.x) > 0.2f) independent = true;
    }
    EXPECT_TRUE(independent) << "x and z moved in step, as if drawn from one value";
}

TEST_F(DuoTypesTest, ColourChannelsShareOneDrawAndTruncate) {
    DuoColor range({0, 100, 200, 255}, {100, 100, 0, 255});
    for (int i = 0; i < 100; ++i) {
        engine::Color32 c = range.RandomBetween();
        // Red runs from 0 to 100, so it gives back t to within 0.01. That is up to 2 steps of blue
        // over its span of 200, and blue's own truncation adds up to 1, hence the tolerance of 3.
        float t = float(c.r) / 100.0f;
        EXPECT_EQ(c.g, 100);
        EXPECT_EQ(c.a, 255);
        // One t for every channel: blue falls as red rises, give or take the truncation of both.
        EXPECT_NEAR(float(c.b), 200.0f - 200.0f * t, 3.0f) << int(c.r) << " " << int(c.b);
    }
    EXPECT_EQ(DuoColor({10, 10, 10, 10}, {10, 10, 10, 10}).RandomBetween(), engine::Color32(10, 10, 10, 10));
}

}  // namespace
