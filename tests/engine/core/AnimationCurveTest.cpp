/*
 * Checks curve evaluation against values worked out by hand: between keys, outside their range,
 * with no keys and across a step.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.hpp"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, HermiteSegmentsPassThroughTheKeysAndHoldOutsideThem) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 1.0f);

    // Both ends are flat, so the curve is symmetric and passes through the middle at half time.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3

    // Keys given out of order are sorted; the tangents shape the middle.
    AnimationCurve hump({Keyframe{1, 0, 0, 0}, Keyframe{0, 0, 0, 4}});
    EXPECT_EQ(hump.keys().front().time, 0.0f);
    EXPECT_NEAR(hump.Evaluate(0.5f), 0.5f, 1e-6f);  // h10 = 0.125, times dt 1, times slope 4
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, AnInfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite outgoing tangent of the first key holds its value 1 right up to time 1, where
    // the second key's 3 takes over without a blend.
    AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 3, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
    // The new key is placed by its time, so it lands at index 1 between the two existing ones.
    step.AddKey(Keyframe{0.5f, 2, 0, 0});
    EXPECT_EQ(step.length(), 3);
    EXPECT_EQ(step.keys()[1].value, 2.0f);
}

}  // namespace
