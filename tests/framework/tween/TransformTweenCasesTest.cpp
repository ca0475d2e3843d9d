/*
 * Checks the cases that move, turn, scale, shake and bend a transform, and the generic action and
 * load waits. A test starts a case, advances the per-frame holder by chosen steps and compares the
 * transform with a value worked out by hand. Progress is the sum of the steps given, so fractions
 * such as 0.25 allow exact checks, while steps such as 0.1 gather rounding that several tests
 * absorb by overrunning the end. Constant rotation and scene loading depend on the engine, so they
 * run whole frames.
 */
#include <cmath>

#include "TweenFixture.hpp"
#include "framework/tween/SystemTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using TC = TransformTweenCases;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformCasesTest : TweenTest {
    void SetUp() override {
        TweenTest::SetUp();
        object = GameObject::Create("box")->transform();
    }
    // Advances the per-frame holder by whole steps of `dt`.
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) PerFrame().Update(dt, dt);
    }
    Transform* object = nullptr;
};

TEST_F(TransformCasesTest, EveryBuilderStartsItsCaseWithTheGivenSettings) {
    auto c = TC::DOMove(object, Vector3(1, 2, 3), 2.0f, 0.5f, true, UpdateMethod::AfterFrame);
    EXPECT_TRUE(c->IsActive());
    EXPECT_FLOAT_EQ(c->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(c->Delay(), 0.5f);
    EXPECT_TRUE(c->IsUnscaled());
    EXPECT_EQ(c->GetUpdateMethod(), UpdateMethod::AfterFrame);
    EXPECT_EQ(c->ParentObject(), object->gameObject());
    // The update method decides which holder owns the case. Step drives only the per-frame holder
    // and would not move this one.
    EXPECT_EQ(Holder(UpdateMethod::AfterFrame).tweensCount(), 1);
}

TEST_F(TransformCasesTest, PropertiesLerpFromTheirStartToTheResult) {
    // Plain function pointers are enough, as the lambdas capture nothing and get the transform
    // passed in.
    struct Row {
        const char* name;
        TweenCasePtr (*start)(Transform*);
        Vector3 (*read)(const Transform*);
        Vector3 half, end;
    };
    const Row rows[] = {
        {"DOScale float", [](Transform* t) { return TC::DOScale(t, 3.0f, 1.0f); },
         [](const Transform* t) { return t->localScale(); }, Vector3(2), Vector3(3)},
        {"DOMove", [](Transform* t) { return TC::DOMove(t, Vector3(2, 4, 6), 1.0f); },
         [](const Transform* t) { return t->position(); }, Vector3(1, 2, 3), Vector3(2, 4, 6)},
        {"DOLocalMoveZ", [](Transform* t) { return TC::DOLocalMoveZ(t, 8.0f, 1.0f); },
         [](const Transform* t) { return t->localPosition(); }, Vector3(0, 0, 4), Vector3(0, 0, 8)},
        {"DOMoveXZ", [](Transform* t) { return TC::DOMoveXZ(t, 2.0f, -2.0f, 1.0f); },
         [](const Transform* t) { return t->position(); }, Vector3(1, 0, -1), Vector3(2, 0, -2)},
        {"DORotate Euler", [](Transform* t) { return TC::DORotate(t, Vector3(0, 90, 0), 1.0f); },
         [](const Transform* t) { return t->eulerAngles(); }, Vector3(0, 45, 0), Vector3(0, 90, 0)},
        {"DOLocalRotate quaternion",
         [](Transform* t) { return TC::DOLocalRotate(t, engine::math::Euler(0, 0, 90), 1.0f); },
         [](const Transform* t) { return t->localEulerAngles(); }, Vector3(0, 0, 45), Vector3(0, 0, 90)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from the same pose, so `half` can be read off directly: scale 1 to 3
        // gives 2, a turn from 0 to 90 gives 45.
        object->SetLocalPosition(Vector3(0));
        object->SetLocalRotation(engine::math::Identity());
        object->SetLocalScale(Vector3(1));
        r.start(object);
        Step(0.5f);
        ExpectNear(r.read(object), r.half, 1e-3f);
        // Brings the total to 1.1 s: a step past the end must land on the result and not beyond
        // it.
        Step(0.6f);
        ExpectNear(r.read(object), r.end, 1e-4f);
    }
}

TEST_F(TransformCasesTest, OneAxisCasesLeaveTheOtherAxesAsTheyAreEachStep) {
    object->SetLocalScale(Vector3(1, 2, 3));
    TC::DOScaleX(object, 5.0f, 1.0f);
    Step(0.25f);
    EXPECT_EQ(object->localScale(), Vector3(2, 2, 3));
    object->SetLocalScale(Vector3(2, 7, 9));  // someone else moves y and z meanwhile
    // x is 1 + (5 - 1) * 0.5 = 3. A case that wrote back the whole scale from its start would undo
    // the 7 and 9, so each step has to read the current scale and replace x alone.
    Step(0.25f);
    EXPECT_EQ(object->localScale(), Vector3(3, 7, 9));
}

TEST_F(TransformCasesTest, OvershootingEasingOvershootsTheResult) {
    // The easing is set on a case that has already started, which works because no step has run
    // yet. Its overshoot carries the scale past 2 before the last step sets it to exactly 2.
    TC::DOScale(object, 2.0f, 1.0f)->SetEasing(Ease::Type::BackOut);
    float peak = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Step(0.1f);
        peak = std::max(peak, object->localScale().x);
    }
    EXPECT_GT(peak, 2.0f);
    EXPECT_FLOAT_EQ(object->localScale().x, 2.0f);
}

TEST_F(TransformCasesTest, ACaseOnADestroyedObjectEndsWithoutItsCallbacks) {
    int completed = 0;
    TC::DOScale(object, 2.0f, 1.0f)->OnComplete([&] { ++completed; });
    Step(0.5f);
    // The case is half way when its object goes. The next step has to drop it without calling
    // back, although 1.1 s would otherwise have completed it.
    engine::DestroyImmediate(object->gameObject());
    Step(0.6f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(PerFrame().tweensCount(), 0);

    // A case toward a target also ends when only the target goes.
    Transform* mover = GameObject::Create("mover")->transform();
    Transform* target = GameObject::Create("target")->transform();
    TC::DOMove(mover, target, 1.0f)->OnComplete([&] { ++completed; });
    Step(0.5f);
    engine::DestroyImmediate(target->gameObject());
    Step(0.6f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

TEST_F(TransformCasesTest, AMissingObjectIsLoggedAndTheCaseNeverRuns) {
    int completed = 0;
    // The builder returns a real but inactive case, so the chained calls work even with nothing to
    // animate.
    auto c = TC::DOScale(nullptr, 2.0f, 0.1f)->SetEasing(Ease::Type::QuadIn)->OnComplete([&] { ++completed; });
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(engine::Log::Contains("[Tween]: DOScale was given no object to animate", engine::LogLevel::Error));
    EXPECT_FALSE(c->IsActive());
    // Twice the duration, so a case that was running after all would have completed by now.
    Step(0.2f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

TEST_F(TransformCasesTest, PushScaleReachesEachScaleAtTheEndOfItsPart) {
    // Two parts in a row: 1 to 2 within 0.1 s, then 2 to 0.5 within another 0.2 s, each with its
    // own easing.
    TC::DOPushScale(object, 2.0f, 0.5f, 0.1f, 0.2f, Ease::Type::QuadOut, Ease::Type::QuadIn);
    Step(0.05f, 2);
    ExpectNear(object->localScale(), Vector3(2), 1e-4f);
    Step(0.05f, 2);
    // 0.1 s into the second part is progress 0.5, which QuadIn turns into 0.25: 2 - 1.5 * 0.25 =
    // 1.625.
    ExpectNear(object->localScale(), Vector3(2.0f - 1.5f * 0.25f), 1e-4f);  // half way down, QuadIn
    Step(0.05f, 3);  // the last step may land a hair short of the end
    EXPECT_EQ(object->localScale(), Vector3(0.5f));
}

TEST_F(TransformCasesTest, PingPongScaleTopsOutHalfWayAndEndsAtTheMinimum) {
    // The way up and the way back take half a second each, so the scale is 2 both at 0.25 s and at
    // 0.75 s.
    TC::DOPingPongScale(object, 1.0f, 3.0f, 1.0f);
    Step(0.25f);
    ExpectNear(object->localScale(), Vector3(2));
    Step(0.25f);
    ExpectNear(object->localScale(), Vector3(3));
    Step(0.25f);
    ExpectNear(object->localScale(), Vector3(2));
    Step(0.25f);
    EXPECT_EQ(object->localScale(), Vector3(1));
}

TEST_F(TransformCasesTest, MovingTowardATargetFollowsItsLivePosition) {
    Transform* target = GameObject::Create("target")->transform();
    target->SetPosition(Vector3(10, 0, 0));
    TC::DOMove(object, target, 1.0f);
    Step(0.5f);
    ExpectNear(object->position(), Vector3(5, 0, 0));
    target->SetPosition(Vector3(0, 0, 20));
    Step(0.25f);
    // The start stays at the origin and only the end is read anew: three quarters of the way to
    // (0, 0, 20) is 15, and the x of 5 reached before is gone.
    ExpectNear(object->position(), Vector3(0, 0, 15));
    Step(0.25f);
    EXPECT_EQ(object->position(), Vector3(0, 0, 20));
}

TEST_F(TransformCasesTest, FollowMovesAtItsSpeedAndLandsOnTheTarget) {
    Transform* target = GameObject::Create("target")->transform();
    target->SetPosition(Vector3(0, 0, 10));
    int landed = 0;
    TC::DoFollow(object, target, 4.0f, 0.5f)->OnComplete([&] { ++landed; });
    Step(1.0f);
    ExpectNear(object->position(), Vector3(0, 0, 4));
    // A follow has a speed and no duration, so it ends on arrival. 10 units at 4 per second leave
    // 2 for the third step, which must stop at the target instead of moving a full 4.
    Step(1.0f, 2);
    EXPECT_EQ(landed, 1);  // 8, then the last 2 in one step
    EXPECT_EQ(object->position(), Vector3(0, 0, 10));
}

TEST_F(TransformCasesTest, BezierMovesBendThroughTheirControlPoints) {
    // Offsets form: half way to (0, 0, 10) lifted by 4 -> control (0, 4, 5); the curve's middle is (0, 2, 5).
    TC::DOBezierMove(object, Vector3(0, 0, 10), 4.0f, 0.0f, 0.0f, 1.0f);
    Step(0.5f);
    // The middle of a quadratic curve is a quarter of the start, half of the control point and a
    // quarter of the end: y = 4 / 2 = 2, z = 5 / 2 + 10 / 4 = 5.
    ExpectNear(object->position(), Vector3(0, 2, 5));
    Step(0.5f);
    EXPECT_EQ(object->position(), Vector3(0, 0, 10));

    // Right offset turns with the direction of travel: moving along +x, world right (+x) becomes -z.
    object->SetPosition(Vector3(0));
    TC::DOBezierMove(object, Vector3(10, 0, 0), 0.0f, 2.0f, 0.0f, 1.0f);
    Step(0.5f);
    // The control point is (5, 0, -2), and the middle takes half of its z.
    ExpectNear(object->position(), Vector3(5, 0, -1));
    // Finishes this case first, or it would go on writing the position along with the next one.
    Step(0.5f);

    object->SetPosition(Vector3(0));
    TC::DOBezierMove(object, Vector3(3, 0, 0), Vector3(1, 3, 0), Vector3(2, 3, 0), 1.0f);
    Step(0.5f);
    // Two control points make the curve cubic, with middle weights 1/8, 3/8, 3/8 and 1/8: x = (3 *
    // 1 + 3 * 2 + 3) / 8 = 1.5 and y = (3 * 3 + 3 * 3) / 8 = 2.25.
    ExpectNear(object->position(), Vector3(1.5f, 2.25f, 0));
}

TEST_F(TransformCasesTest, BezierFollowEndsOnTheTargetsCurrentPosition) {
    Transform* target = GameObject::Create("target")->transform();
    target->SetPosition(Vector3(0, 0, 10));
    TC::DOBezierFollow(object, target, 4.0f, 0.0f, 0.0f, 1.0f);
    Step(0.5f);
    ExpectNear(object->position(), Vector3(0, 2, 5));
    target->SetPosition(Vector3(0, 0, 20));
    // The target has moved since the last step, and the case must end where it is now, not where
    // it was at the start.
    Step(0.5f);
    EXPECT_EQ(object->position(), Vector3(0, 0, 20));
}

TEST_F(TransformCasesTest, ShakeJittersWithinItsMagnitudeAndRestoresTheStart) {
    object->SetLocalPosition(Vector3(1, 1, 1));
    TC::DOShake(object, 0.5f, 1.0f);
    // Guards against a shake that keeps within its bound simply by never moving.
    bool moved = false;
    for (int i = 0; i < 9; ++i) {
        Step(0.1f);
        Vector3 off = object->localPosition() - Vector3(1, 1, 1);
        EXPECT_LE(glm::length(off), 0.5f + 1e-4f);
        moved = moved || glm::length(off) > 1e-3f;
    }
    EXPECT_TRUE(moved);
    Step(0.2f);
    EXPECT_EQ(object->localPosition(), Vector3(1, 1, 1));
}

TEST_F(TransformCasesTest, LookAtTurnsTowardItsPoint) {
    object->SetPosition(Vector3(0, 0, 0));
    TC::DOLookAt(object, Vector3(10, 0, 0), 1.0f);
    Step(0.5f);
    // The object faces +z and the point lies along +x, a turn of 90 degrees, so half way is 45.
    ExpectNear(object->eulerAngles(), Vector3(0, 45, 0), 1e-2f);
    Step(0.5f);
    ExpectNear(object->forward(), Vector3(1, 0, 0));

    // 2D: the up axis turns toward a point on the left; z goes 0 -> 90 the shorter way.
    Transform* flat = GameObject::Create("flat")->transform();
    TC::DOLookAt2D(flat, Vector3(-5, 0, 0), TC::LookAtType::Up, 1.0f);
    Step(0.5f);
    EXPECT_NEAR(flat->eulerAngles().z, 45.0f, 1e-2f);
    Step(0.5f);
    ExpectNear(flat->up(), Vector3(-1, 0, 0));
}

TEST_F(TransformCasesTest, RotateConstantTurnsByItsRatePerSecondOfFrameTime) {
    TC::DORotateConstant(object, Vector3(0, 90, 0), 1.0f);
    // The turn follows the engine's frame time, so frames are run instead of Step: 0.5 s at 90
    // degrees per second is 45.
    Frames(30);  // half a second of 1/60 s frames
    EXPECT_NEAR(object->eulerAngles().y, 45.0f, 0.01f);
}

TEST_F(TransformCasesTest, ActionsAndLoadWaitsAreCasesToo) {
    std::vector<float> seen;
    SystemTweenCases::DOAction<float>(
        object, [&](float a, float b, float t) { seen.push_back(a + (b - a) * t); }, 2.0f, 4.0f, 1.0f);
    Step(0.5f);
    // Progress reaches 1.1 and is passed on unclamped, giving 2 + 2 * 1.1 = 4.2. Completion then
    // calls the action once more with exactly 1, hence three values from two steps.
    Step(0.6f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 3.0f);
    EXPECT_FLOAT_EQ(seen[1], 4.2f);  // the last step passes the end once
    EXPECT_FLOAT_EQ(seen[2], 4.0f);

    engine::SceneManager::AddToBuildList("Next", [](engine::Scene&) {});
    auto op = engine::SceneManager::LoadSceneAsync(0);
    ASSERT_NE(op, nullptr);
    int loaded = 0;
    auto wait = SystemTweenCases::OnCompleted(op, [&] { ++loaded; });
    // At time scale 0 a scaled case would get no time at all and the callback would not come.
    EXPECT_TRUE(wait->IsUnscaled());
    engine::Time::SetTimeScale(0.0f);  // a paused game still sees its load finish
    Frames(10);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loaded, 1);
}

}  // namespace
