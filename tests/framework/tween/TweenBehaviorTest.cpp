/*
 * Checks looping scale and rotation behaviours, two kinds of bounce and an object that breaks into
 * pieces by running frames and reading the transforms they leave behind. The fixture fixes the
 * frame at 0.125 s, so each expected value is a simple fraction of a run. Behaviours get their
 * fields inside a BuildScope, since they start by themselves on waking, and are then watched
 * through LoopId, the recorded run ends and the transform. The bounces and the fracture are plain
 * local objects instead: they need Init first and start only when Bounce or Explode is called.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "TweenFixture.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/tween/FracturedExplosion.hpp"
#include "framework/tween/JuicyBounce.hpp"
#include "framework/tween/RotateTweenBehavior.hpp"
#include "framework/tween/ScaleTweenBehavior.hpp"
#include "framework/tween/SimpleBounce.hpp"

using namespace Corvane;
using engine::AnimationCurve;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector3;

namespace {

using Loop = std::pair<float, float>;  // the x of one run's start and end
using Loops = std::vector<Loop>;

// Records the ends of every run it starts.
class ScaleProbe : public ScaleTweenBehavior {
public:
    // Grows by one entry per started run and is not cleared by disabling, so after a restart it
    // still holds the earlier runs while LoopId counts from 1 again.
    Loops loops;

protected:
    // Both ends are already set for the coming run at this point, so they are noted before the
    // call is passed on. Leaving out the base call would skip the behaviour's own start of the
    // run.
    void StartLoop(float loopDelay) override {
        loops.emplace_back(startValue.x, endValue.x);
        ScaleTweenBehavior::StartLoop(loopDelay);
    }
};

struct TweenBehaviorTest : TweenTest {
    // The base set-up comes first so that the longer frame is the one left in force. 0.125 is a
    // power of two, so frame times add up without rounding and two steps of a 0.5 s run give
    // exactly half.
    void SetUp() override {
        TweenTest::SetUp();
        // Eight frames a second: a run of 0.5 s is exactly four frame steps.
        engine::Loop::Configure(engine::LoopConfig{true, 0.125});
    }
    // A scale behaviour on a fresh object of scale `initial`, set up before it wakes.
    ScaleProbe* MakeScale(float initial, float target, TweenTargetType type, LoopType loopType, int loopAmount) {
        // The scope lasts until the return, so the caller gets a behaviour that has all its
        // settings. A field changed later needs the object switched off and on to start over with
        // it.
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("pulse");
        go->transform()->SetLocalScale(Vector3(initial));
        auto* b = go->AddComponent<ScaleProbe>();
        b->duration = 0.5f;
        b->target = Vector3(target);
        b->type = type;
        b->loopType = loopType;
        b->loopAmount = loopAmount;
        return b;
    }
};

// Three runs of four steps, each new run stepping in the pass that ends the last, finish at frame
// 10. Running 20 frames therefore also shows that no fourth run begins.
TEST_F(TweenBehaviorTest, LoopTypesMoveTheEndsOfEachRun) {
    struct Row {
        const char* name;
        TweenTargetType type;
        LoopType loopType;
        Loops expected;
    };
    // Repeat keeps both ends, Yoyo swaps them after each run, and Increment moves both by the
    // distance covered: 0 to 2, then 2 to 4, then 4 to 6. From reverses the first run, so an
    // object at scale 0 with target 2 jumps to 2 and returns to 0.
    const Row rows[] = {
        {"Repeat To", TweenTargetType::To, LoopType::Repeat, {{0, 2}, {0, 2}, {0, 2}}},
        {"Yoyo To", TweenTargetType::To, LoopType::Yoyo, {{0, 2}, {2, 0}, {0, 2}}},
        {"Increment To", TweenTargetType::To, LoopType::Increment, {{0, 2}, {2, 4}, {4, 6}}},
        {"Yoyo From", TweenTargetType::From, LoopType::Yoyo, {{2, 0}, {0, 2}, {2, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ScaleProbe* b = MakeScale(0.0f, 2.0f, r.type, r.loopType, 3);
        Frames(20);
        EXPECT_EQ(b->loops, r.expected);
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, r.expected.back().second);
        // Ends this row's object before the next row makes its own; b must not be used after this.
        engine::DestroyImmediate(b->gameObject());
    }
}

// A loopAmount of 0 means endless. Over 32 frames the first run takes four and each later one
// three more, so about eleven runs have started; the bound of 10 leaves a little room.
TEST_F(TweenBehaviorTest, OneLoopRunsOnceAndZeroRunsWithoutEnd) {
    ScaleProbe* once = MakeScale(1.0f, 3.0f, TweenTargetType::To, LoopType::Repeat, 1);
    ScaleProbe* endless = MakeScale(1.0f, 3.0f, TweenTargetType::To, LoopType::Repeat, 0);
    Frames(2);
    // Two of four steps from 1 to 3 give 2.
    EXPECT_FLOAT_EQ(once->transform()->localScale().x, 2.0f);
    Frames(30);
    EXPECT_EQ(once->loops.size(), 1u);
    EXPECT_FLOAT_EQ(once->transform()->localScale().x, 3.0f);
    EXPECT_GE(endless->loops.size(), 10u);
    EXPECT_EQ(endless->LoopId(), int(endless->loops.size()));
}

// Disabling freezes the scale mid-run and ends the running case; enabling does not resume it but
// begins again at run 1.
TEST_F(TweenBehaviorTest, DisablingStopsWhereItIsAndEnablingStartsOver) {
    ScaleProbe* b = MakeScale(0.0f, 2.0f, TweenTargetType::To, LoopType::Repeat, 0);
    Frames(6);  // a run and a half
    EXPECT_EQ(b->LoopId(), 2);
    b->gameObject()->SetActive(false);
    // Read after disabling, so the check is only that four more frames leave the value alone,
    // wherever it stopped.
    const float stopped = b->transform()->localScale().x;
    Frames(4);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, stopped);
    EXPECT_FALSE(b->RunningCase()->IsActive());

    b->gameObject()->SetActive(true);
    // No frame has passed since enabling, so the start value is written as part of enabling. Two
    // of four steps from 0 to 2 then give 1.
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.0f);  // jumps to the start value
    EXPECT_EQ(b->LoopId(), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.0f);
}

TEST_F(TweenBehaviorTest, TheFirstRunWaitsForTheDelayAndEasesByTheCustomCurve) {
    GameObject* go = nullptr;
    {
        engine::BuildScope scope;
        go = GameObject::Create("spin");
        auto* b = go->AddComponent<RotateTweenBehavior>();
        b->duration = 1.0f;
        b->delay = 0.25f;
        b->target = Vector3(0, 90, 0);
        b->type = TweenTargetType::To;
        b->hasCustomCurve = true;
        b->customCurve = AnimationCurve({Keyframe{0, 0, 0, 0}, Keyframe{0.5f, 1, 0, 0}, Keyframe{1, 1, 0, 0}});
    }
    // These two frames use up the 0.25 s delay exactly, so the angle has not begun to move.
    Frames(2);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 0.0f, 1e-3f);
    Frames(4);  // half the run: the curve has already arrived
    // The custom curve reaches 1 at time 0.5, which gives the full 90 degrees; a linear run would
    // be at 45 here.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

// The transform reads its angles back within 0..360, so a run that starts on 360 must not start on 0.
TEST_F(TweenBehaviorTest, RotationRunsTurnFromTheirStartToTheirEndPastAWholeTurn) {
    struct Row {
        const char* name;
        float target;
        TweenTargetType type;
        LoopType loopType;
        float quarters[3];  // y a quarter into each of the first three runs, within 0..360
    };
    // The second Yoyo run goes from 360 to 0 and is at 270 after a quarter; had it begun from a
    // read-back 0 it would not turn at all. The second Increment run goes from 360 to 720, and its
    // 450 reads as 90.
    const Row rows[] = {
        {"Yoyo To 360", 360, TweenTargetType::To, LoopType::Yoyo, {90, 270, 90}},
        {"Increment To 360", 360, TweenTargetType::To, LoopType::Increment, {90, 90, 90}},
        {"Repeat From 360", 360, TweenTargetType::From, LoopType::Repeat, {270, 270, 270}},
        {"Increment To 90", 90, TweenTargetType::To, LoopType::Increment, {22.5f, 112.5f, 202.5f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameObject* go = nullptr;
        {
            engine::BuildScope scope;
            go = GameObject::Create("spin");
            auto* b = go->AddComponent<RotateTweenBehavior>();
            b->duration = 1.0f;  // eight frames
            b->target = Vector3(0, r.target, 0);
            b->type = r.type;
            b->loopType = r.loopType;
            b->loopAmount = 0;
        }
        // A run takes its first step in the pass that ends the one before: two steps in is frame 2, 9, 16.
        for (int run = 0; run < 3; ++run) {
            Frames(run == 0 ? 2 : 7);
            const float y = go->transform()->eulerAngles().y;
            // The added turn and the remainder bring a slightly negative angle into 0..360. No
            // expected value lies near 0 or 360, so the wrap cannot upset the tolerance.
            EXPECT_NEAR(std::fmod(y + 360.0f, 360.0f), r.quarters[run], 0.01f) << "run " << run + 1;
        }
        engine::DestroyImmediate(go);
    }
}

// A new run may step in the pass that ended the last one, so runs of no length could chain without
// end inside one frame. The upper bound over six frames shows that they do not, the lower one that
// they still advance.
TEST_F(TweenBehaviorTest, RunsShorterThanAFrameDoNotStallTheFrame) {
    ScaleProbe* b = MakeScale(0.0f, 1.0f, TweenTargetType::To, LoopType::Yoyo, 0);
    b->duration = 0.0f;
    // The duration was changed after the behaviour was built, so it is restarted to run with zero.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    Frames(6);
    EXPECT_GE(b->loops.size(), 3u);
    EXPECT_LE(b->loops.size(), 10u);
}

// ---------------------------------------------------------------- bounces

// Height curve of a hump: 1 -> 1.3 at the middle -> 1.
AnimationCurve Hump() {
    return AnimationCurve({Keyframe{0, 1, 0, 0}, Keyframe{0.5f, 1.3f, 0, 0}, Keyframe{1, 1, 0, 0}});
}

// The bounce value runs from 0 to 1 over eight frames and feeds a separate curve for each axis. At
// the end the value returns to 0, but the scale stays where the curves end, which is why x is left
// at 2.
TEST_F(TweenBehaviorTest, AJuicyBounceFollowsItsCurvesAndSettles) {
    Frames(1);
    GameObject* star = GameObject::Create("star");
    JuicyBounce bounce;
    bounce.bounceDuration = 1.0f;
    bounce.bounceScaleX = AnimationCurve::Linear(0, 1, 1, 2);
    bounce.bounceScaleY = Hump();
    bounce.bounceScaleZ = AnimationCurve::Constant(0, 1, 1);
    bounce.Init(star->transform());
    bounce.Bounce();
    Frames(4);
    EXPECT_NEAR(bounce.BounceValue(), 0.5f, 1e-5f);
    EXPECT_NEAR(star->transform()->localScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(star->transform()->localScale().y, 1.3f, 1e-5f);
    Frames(4);
    EXPECT_EQ(bounce.BounceValue(), 0.0f);
    EXPECT_EQ(bounce.BounceDepth(), 1.0f);
    EXPECT_NEAR(star->transform()->localScale().x, 2.0f, 1e-5f);
}

TEST_F(TweenBehaviorTest, ASecondJuicyBounceContinuesFromTheSameHeightAndGoesDeeper) {
    Frames(1);
    GameObject* star = GameObject::Create("star");
    JuicyBounce bounce;
    bounce.bounceDuration = 1.0f;
    bounce.maxBounceDepth = 1.1f;
    bounce.bounceScaleX = Hump();
    bounce.bounceScaleY = Hump();
    bounce.bounceScaleZ = Hump();
    bounce.Init(star->transform());
    bounce.Bounce();
    EXPECT_EQ(bounce.GetStartBounceTime(0), 0.0f);
    Frames(6);  // on the way down, at 0.75
    // The remaining checks build on this height, so the test stops here if it is off.
    ASSERT_NEAR(bounce.BounceValue(), 0.75f, 1e-5f);
    // The first point with the same height, scanning from 0, is on the way up at 0.25.
    const float start = bounce.GetStartBounceTime(0);
    EXPECT_NEAR(start, 0.25f, 0.011f);
    bounce.Bounce();
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1.05f);
    Frames(1);
    // The rest of the curve is spread over the full duration: from about 0.25, one frame of eight
    // covers 0.75 / 8 and reaches about 0.344.
    EXPECT_NEAR(bounce.BounceValue(), start + (1.0f - start) * 0.125f, 1e-5f);
    const float y = Hump().Evaluate(bounce.BounceValue());
    // Depth is an exponent on the curve's height, so 1 leaves the curve as it is and more than 1
    // exaggerates heights above 1.
    EXPECT_NEAR(star->transform()->localScale().y, std::pow(y, 1.05f), 1e-5f);
    // The second bounce raised the depth by 0.05; two more such rises would give 1.15, beyond
    // maxBounceDepth.
    bounce.Bounce();
    bounce.Bounce();
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1.1f);  // capped
    bounce.Clear();
    EXPECT_EQ(bounce.BounceDepth(), 1.0f);
    EXPECT_FALSE(bounce.BounceCase()->IsActive());
}

// The case refers to a bounce that leaves its scope while the object lives on. Two frames are far
// short of the bounce's eight, so an empty holder means the case was ended and did not just run
// out.
TEST_F(TweenBehaviorTest, ABounceEndsWithItsOwner) {
    Frames(1);
    GameObject* star = GameObject::Create("star");
    {
        JuicyBounce bounce;
        bounce.bounceDuration = 1.0f;
        bounce.bounceScaleY = Hump();
        bounce.Init(star->transform());
        bounce.Bounce();
    }
    Frames(2);  // nothing may touch the gone bounce
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

// Restarting drops the first callback for good: done ends at 10, where 11 would mean that both had
// run.
TEST_F(TweenBehaviorTest, ASimpleBounceRunsItsCurvesOnceAndRestartsCleanly) {
    Frames(1);
    GameObject* box = GameObject::Create("box");
    SimpleBounce bounce;
    bounce.bounceDuration = 0.5f;
    bounce.bounceScaleX = Hump();
    bounce.bounceScaleY = Hump();
    bounce.bounceScaleZ = Hump();
    bounce.Init(box->transform());
    int done = 0;
    bounce.Bounce([&] { ++done; });
    Frames(2);
    EXPECT_NEAR(box->transform()->localScale().y, 1.3f, 1e-5f);
    bounce.Bounce([&] { done += 10; });
    Frames(4);
    EXPECT_EQ(done, 10);
    EXPECT_NEAR(box->transform()->localScale().y, 1.0f, 1e-5f);
}

// ---------------------------------------------------------------- fracture

TEST_F(TweenBehaviorTest, AFractureFliesApartShrinksAwayAndRestores) {
    GameObject* solid = GameObject::Create("crate");
    GameObject* pieces = GameObject::Create("crate (fractured)");
    const Vector3 spots[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (const Vector3& p : spots) {
        GameObject* piece = GameObject::Create("piece", pieces->transform());
        piece->transform()->SetLocalPosition(p);
        piece->transform()->SetLocalScale(Vector3(0.5f));
        piece->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.2f));
        piece->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    }
    FracturedExplosion fracture;
    fracture.solidObject = engine::Ref<GameObject>(solid);
    fracture.fracturedObject = engine::Ref<GameObject>(pieces);
    fracture.force = 4.0f;
    fracture.scaleDelay = 0.5f;
    fracture.scaleDuration = 0.5f;
    fracture.Init();
    ASSERT_EQ(fracture.Fractures().size(), 3u);
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(pieces->activeSelf());

    int exploded = 0;
    fracture.Explode(Vector3(0, 0, 0), [&] { ++exploded; });
    EXPECT_TRUE(fracture.IsExploded());
    EXPECT_FALSE(solid->activeSelf());
    EXPECT_TRUE(pieces->activeSelf());
    Frames(4);  // within the delay: moving out, not yet shrinking
    for (size_t i = 0; i < 3; ++i) {
        engine::Transform* t = fracture.Fractures()[i].parent.get();
        // Each spot is a unit vector from the blast point, so the dot product is the distance the
        // piece has flown straight outwards.
        EXPECT_GT(glm::dot(t->localPosition() - spots[i], spots[i]), 0.5f) << i;
        EXPECT_EQ(t->localScale(), Vector3(0.5f));
    }
    // Ten frames make 1.25 s, past the delay and shrinking time of 1 s together. The callback
    // comes once for the whole fracture, not once per piece.
    Frames(6);
    EXPECT_EQ(exploded, 1);
    for (const auto& f : fracture.Fractures()) EXPECT_EQ(f.parent->localScale(), Vector3(0.0f));

    // Restore puts back the recorded local poses, hence the exact comparisons, and clears the
    // velocities so that no motion of the old explosion is left over.
    fracture.Restore();
    EXPECT_FALSE(fracture.IsExploded());
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(pieces->activeSelf());
    for (size_t i = 0; i < 3; ++i) {
        const auto& f = fracture.Fractures()[i];
        EXPECT_EQ(f.parent->localPosition(), spots[i]);
        EXPECT_EQ(f.parent->localScale(), Vector3(0.5f));
        EXPECT_EQ(f.rb->velocity(), Vector3(0.0f));
    }
}

}  // namespace
