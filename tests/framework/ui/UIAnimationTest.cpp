/*
 * Plays fade and scale animations on one UI element and checks their values at chosen frames,
 * their callbacks and how they are interrupted. Both kinds take show and hide calls with a
 * duration, a delay, an immediate flag and a completion callback. They differ in their clock:
 * fades go on at a time scale of 0, while scaling stands still.
 */
#include "UiFixture.hpp"
#include "framework/ui/UIFadeAnimation.hpp"
#include "framework/ui/UIScaleAnimation.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::Vector3;
using namespace engine::ui;

namespace {

struct AnimationTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        element = CreateUIObject("Element", CanvasRoot()->transform());
        image = element->AddComponent<Image>();
    }
    GameObject* element = nullptr;
    Image* image = nullptr;
};

TEST_F(AnimationTest, FadeUsesOrAddsTheCanvasGroupAndRunsUnscaled) {
    // The element has an Image but no CanvasGroup yet, so the constructor adds one. A second
    // animation built on the same element finds that group and shares it.
    UIFadeAnimation fade(image);
    ASSERT_NE(fade.CanvasGroup(), nullptr);
    EXPECT_EQ(element->GetComponent<CanvasGroup>(), fade.CanvasGroup());
    EXPECT_EQ(UIFadeAnimation(element).CanvasGroup(), fade.CanvasGroup());

    engine::Time::SetTimeScale(0);
    int done = 0;
    // The 0.25 s delay lasts 15 frames and the fade another 30, so 45 in all, and the test runs
    // 46. Alpha drops to 0 inside the call, so the element does not stay visible during the delay.
    fade.Show(0.5f, 0.25f, false, [&] { ++done; });
    EXPECT_FLOAT_EQ(fade.CanvasGroup()->alpha, 0.0f);
    Frames(15);  // still in the delay
    EXPECT_FLOAT_EQ(fade.CanvasGroup()->alpha, 0.0f);
    Frames(31);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(fade.CanvasGroup()->alpha, 1.0f);
}

TEST_F(AnimationTest, ANewFadeKillsTheRunningOneAndImmediatelyEndsAtOnce) {
    UIFadeAnimation fade(element);
    int shown = 0, hidden = 0;
    fade.Show(1.0f, 0, false, [&] { ++shown; });
    Frames(10);
    // The immediate flag sets the end value and calls back inside the call, with no frame run.
    fade.Hide(0, 0, true, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(fade.CanvasGroup()->alpha, 0.0f);
    // 80 frames since Show, past its 60. A fade that had not been killed would have raised alpha
    // again and called back.
    Frames(70);
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(fade.CanvasGroup()->alpha, 0.0f);
}

TEST_F(AnimationTest, WithoutTargetsBothAnimationsLogAndStillComplete) {
    int done = 0;
    UIFadeAnimation().Show(1, 0, false, [&] { ++done; });
    // The cast picks the Transform constructor, as a bare nullptr would fit the GameObject one
    // too. Even with nothing to animate the callback runs, so code waiting for the end does not
    // hang.
    UIScaleAnimation(static_cast<engine::Transform*>(nullptr)).Hide(1.2f, 1, 0, false, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Log::Contains("CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or "
                              "passed through the constructor.",
                              engine::LogLevel::Error));
    EXPECT_TRUE(Log::Contains("Transform value cannot be null. Please ensure it is assigned in the Inspector or "
                              "passed through the constructor.",
                              engine::LogLevel::Error));
}

TEST_F(AnimationTest, ScalePopsPastTheMultiplierAndSettles) {
    UIScaleAnimation scale(element);
    int done = 0;
    scale.Show(1.5f, 1.0f, 0, false, [&] { ++done; });
    EXPECT_EQ(element->transform()->localScale(), Vector3(0.0f));
    // The first stage takes 0.64 of the duration and grows from 0 to the multiplier 1.5. The rest
    // settles back to 1, done after 61 frames for a duration of 60.
    Frames(39);  // 0.65 s: just past the first stage (0.64 s)
    EXPECT_NEAR(element->transform()->localScale().x, 1.5f, 0.01f);
    Frames(22);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(element->transform()->localScale(), Vector3(1.0f));

    scale.Hide(1.5f, 1.0f, 0, false, [&] { ++done; });
    // Hide mirrors this: it first swells to 1.5 and then shrinks to 0, so the peak comes early,
    // after about 0.36 s.
    Frames(22);  // 0.37 s: past the swell
    EXPECT_NEAR(element->transform()->localScale().x, 1.5f, 0.01f);
    Frames(40);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(element->transform()->localScale(), Vector3(0.0f));
}

TEST_F(AnimationTest, ScaleRunsInScaledTimeAndUnloadStopsIt) {
    UIScaleAnimation scale(element->transform());
    engine::Time::SetTimeScale(0);
    bool done = false;
    scale.Show(1.2f, 0.5f, 0, false, [&] { done = true; });
    Frames(60);
    EXPECT_EQ(element->transform()->localScale(), Vector3(0.0f));
    // Unload comes before time runs again. The 60 frames after it are twice the 0.5 s duration, so
    // a tween left alive would finish and set done.
    scale.Unload();
    engine::Time::SetTimeScale(1);
    Frames(60);
    EXPECT_FALSE(done);
    // The animation can be used again after Unload, and the immediate form needs no callback.
    scale.Show(1.2f, 0.5f, 0, true);
    EXPECT_EQ(element->transform()->localScale(), Vector3(1.0f));
}

}  // namespace
