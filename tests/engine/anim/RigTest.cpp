/*
 * Checks a two-bone IK constraint that turns a shoulder and an elbow so that the hand meets a
 * target. The fixture builds a straight arm and a rig with the constraint below it; tests move the
 * target or change weights, call Solve, and read back world positions. One test leaves solving to
 * the frame loop instead, to pin down its place after Update. The arm's pose before solving
 * matters throughout, since lower weights blend back towards it.
 */
#include "EngineTest.hpp"
#include "engine/anim/Rig.hpp"
#include "engine/anim/TwoBoneIKConstraint.hpp"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// An arm of two unit bones standing straight up from the origin, under a rig, reaching for a target.
struct RigTest : EngineTest {
    Rig* rig = nullptr;
    TwoBoneIKConstraint* ik = nullptr;
    Transform *shoulder = nullptr, *elbow = nullptr, *hand = nullptr, *target = nullptr;

    // With both bones 1 long, the hand starts at (0, 2, 0) and the reach is 2. The rig sits beside
    // the arm under the body, so turning the arm does not carry the rig along.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* body = GameObject::Create("body");
        shoulder = GameObject::Create("shoulder", body->transform())->transform();
        elbow = GameObject::Create("elbow", shoulder)->transform();
        elbow->SetLocalPosition({0, 1, 0});
        hand = GameObject::Create("hand", elbow)->transform();
        hand->SetLocalPosition({0, 1, 0});
        target = GameObject::Create("target")->transform();

        GameObject* rigObject = GameObject::Create("rig", body->transform());
        rig = rigObject->AddComponent<Rig>();
        ik = GameObject::Create("left hand ik", rigObject->transform())->AddComponent<TwoBoneIKConstraint>();
        ik->root = shoulder;
        ik->mid = elbow;
        ik->tip = hand;
        ik->target = target;
    }
};

TEST_F(RigTest, TipReachesEveryTargetWithinReach) {
    // The distances from the shoulder run from 0.5 to about 1.44, inside the reach of 2, so the
    // elbow has to bend in each case.
    const Vector3 targets[] = {{1, 1, 0}, {0, 1.5f, 0.5f}, {-0.5f, 0.2f, 1.2f}, {0, 0.5f, 0}, {0.3f, -1.4f, -0.2f}};
    for (const Vector3& t : targets) {
        target->SetPosition(t);
        ik->Solve();
        ExpectNear(hand->position(), t);
        // Solving may only rotate the bones, so their lengths have to come out unchanged.
        EXPECT_NEAR(glm::length(elbow->position() - shoulder->position()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hand->position() - elbow->position()), 1.0f, 1e-4f);
    }
}

TEST_F(RigTest, TargetOutOfReachStretchesTheArmTowardsIt) {
    target->SetPosition({0, 0, 5});
    ik->Solve();
    ExpectNear(hand->position(), {0, 0, 2});
}

// With the hand 1.2 away, the elbow sits at half that height and sqrt(1 - 0.6 * 0.6) = 0.8 to the
// side. The hint picks the sign, and 0.5 leaves some margin.
TEST_F(RigTest, HintChoosesTheSideTheElbowBendsTo) {
    GameObject* hintObject = GameObject::Create("hint");
    ik->hint = hintObject->transform();
    target->SetPosition({0, 1.2f, 0});
    for (float side : {1.0f, -1.0f}) {
        hintObject->transform()->SetPosition({side, 0.6f, 0});
        ik->Solve();
        ExpectNear(hand->position(), {0, 1.2f, 0});
        EXPECT_GT(elbow->position().x * side, 0.5f) << side;
    }
}

TEST_F(RigTest, TipTakesTheTargetRotation) {
    target->SetPosition({1, 1, 0});
    target->SetRotation(math::Euler(10, 80, -30));
    ik->Solve();
    // Compares by angle, since a quaternion and its negative are the same rotation but differ in
    // their components.
    EXPECT_NEAR(math::Angle(hand->rotation(), target->rotation()), 0.0f, 0.05f);
}

// Weights blend rotations, not positions. Half of the 90 degree turn from up to sideways is 45
// degrees, which puts the hand at (1.41, 1.41, 0); a straight blend of positions would give (1, 1,
// 0). The cases run on one arm without a reset, so each solve has to start from the captured pose
// and not from the last result.
TEST_F(RigTest, ConstraintAndRigWeightsBlendFromTheCapturedPose) {
    target->SetPosition({2, 0, 0});
    struct Case {
        float weight, rigWeight;
        bool rigEnabled;
        Vector3 hand;
    };
    const Case cases[] = {
        {1, 1, true, {2, 0, 0}},
        {0, 1, true, {0, 2, 0}},
        {1, 0, true, {0, 2, 0}},
        {1, 0, false, {2, 0, 0}},  // a disabled rig does not weigh in
        {0.5f, 1, true, {std::sqrt(2.0f), std::sqrt(2.0f), 0}},
        {1, 0.5f, true, {std::sqrt(2.0f), std::sqrt(2.0f), 0}},
    };
    for (const Case& k : cases) {
        ik->weight = k.weight;
        rig->weight = k.rigWeight;
        rig->SetEnabled(k.rigEnabled);
        ik->Solve();
        EXPECT_FLOAT_EQ(ik->EffectiveWeight(), k.rigEnabled ? k.weight * k.rigWeight : k.weight);
        ExpectNear(hand->position(), k.hand);
    }
}

TEST_F(RigTest, AtWeightZeroTheChainIsPutBackOnceAndThenLeftToOthers) {
    target->SetPosition({1, 1, 0});
    ik->Solve();
    rig->weight = 0;
    ik->Solve();
    ExpectNear(hand->position(), {0, 2, 0});
    shoulder->SetLocalRotation(math::Euler(90, 0, 0));  // a ragdoll takes the arm
    ik->Solve();
    // The turn made by hand survives this second solve at weight 0: the chain is restored once,
    // not on each call.
    ExpectNear(hand->position(), {0, 0, 2});
    rig->weight = 1;
    ik->Solve();
    ExpectNear(hand->position(), {1, 1, 0});
}

TEST_F(RigTest, FrameLoopSolvesAfterUpdateMovesTheTarget) {
    struct Mover : Component {
        Ref<Transform> t;
        float x = 0;
        // The target moves in each Update. After five frames the hand must be at 0.5 and not at
        // 0.4, so solving has to come after Update within the same frame.
        void Update() override { t->SetPosition({x += 0.1f, 1, 0}); }
    };
    auto* mover = GameObject::Create("mover")->AddComponent<Mover>();
    mover->t = target;
    Loop::RunFrames(5);
    ExpectNear(hand->position(), {0.5f, 1, 0});
    ik->SetEnabled(false);
    Loop::Frame();
    ExpectNear(hand->position(), {0.5f, 1, 0});  // a disabled constraint does not follow
}

}  // namespace
