// Agents on the crowd: reaching a destination around the wall, stopping short, warping, stopping, and
// transforms that the game moves itself.
#include <cmath>

#include "Arena.hpp"

using namespace nav_test;

namespace {

// Builds the mesh before the test body runs, so walkers created on it are placed at once.
struct Agents : Arena {
    void SetUp() override {
        Arena::SetUp();
        surface->BuildNavMesh();
    }
    // Runs until the agent is within `d` of its destination along the path, at most `seconds`.
    void WalkUntil(NavMeshAgent* a, float d, float seconds) {
        // Seconds become frames at 60 a second. Running out of frames is not reported here, so
        // callers check the final position themselves.
        Loop::RunUntil([&] { return a->remainingDistance() <= d; }, int(seconds * 60));
    }
};

TEST_F(Agents, AnAgentWalksAroundTheWallToItsDestination) {
    NavMeshAgent* a = Walker({0, 0, -10});
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({0, 0, 10}));
    EXPECT_TRUE(a->hasPath());
    Loop::Frame();
    // A leg around the wall's end at x = 15 is at least sqrt(15² + 10²) = 18 m, so the path is
    // over 36 m, against 20 m straight.
    EXPECT_GT(a->remainingDistance(), 30.0f) << "the path length, not the straight line";
    bool wentAround = false, crossedTheWall = false;
    for (int i = 0; i < 60 * 30 && a->remainingDistance() > 0.05f; ++i) {
        Vector3 before = a->transform()->position();
        Loop::Frame();
        Vector3 after = a->transform()->position();
        wentAround = wentAround || std::fabs(after.x) > 14.5f;
        // A change of sign in z means that the agent crossed the wall's line in this frame; with
        // |x| below 15 that is through the wall itself.
        if ((before.z < 0) != (after.z < 0) && std::fabs(after.x) < 15.0f) crossedTheWall = true;
        EXPECT_LE(glm::length(a->velocity()), a->speed() + 1e-3f);
    }
    EXPECT_LT(glm::length(a->transform()->position() - Vector3(0, 0, 10)), 0.2f);
    EXPECT_TRUE(wentAround);
    EXPECT_FALSE(crossedTheWall);
    Loop::RunFrames(60);
    EXPECT_LT(glm::length(a->velocity()), 0.05f) << "arrived agents hold still";
}

TEST_F(Agents, AStoppingDistanceEndsTheWalkShortOfTheTarget) {
    NavMeshAgent* a = Walker({-5, 0, -10});
    a->SetStoppingDistance(3);
    a->SetDestination({5, 0, -10});
    WalkUntil(a, 3.0f, 10);
    // Two more seconds let the agent come to rest. The bounds below leave room for stopping a
    // little past or short of the 3 m mark.
    Loop::RunFrames(120);
    const float left = glm::length(a->transform()->position() - Vector3(5, 0, -10));
    EXPECT_GT(left, 2.0f);
    EXPECT_LT(left, 3.5f);
    EXPECT_LT(glm::length(a->velocity()), 0.05f);
}

TEST_F(Agents, SpeedAccelerationAndHeadingFollowTheSettings) {
    NavMeshAgent* a = Walker({-10, 0, -10});
    a->SetSpeed(2);
    a->SetAcceleration(4);
    a->SetDestination({10, 0, -10});
    Loop::RunFrames(15);  // a quarter second at 4 m/s² is still accelerating
    EXPECT_LT(glm::length(a->velocity()), 1.2f);
    // Reaching 2 m/s takes 2 / 4 = 0.5 s, so after 75 frames, or 1.25 s, the agent is at full
    // speed and still far from its target.
    Loop::RunFrames(60);
    EXPECT_NEAR(glm::length(a->velocity()), 2.0f, 0.05f);
    EXPECT_NEAR(a->velocity().x, 2.0f, 0.1f);
    // Heading east: the transform faces +x.
    EXPECT_NEAR(a->transform()->forward().x, 1.0f, 0.02f);
}

TEST_F(Agents, IsStoppedHoldsTheAgentWithoutLosingItsPath) {
    NavMeshAgent* a = Walker({-10, 0, -10});
    a->SetDestination({10, 0, -10});
    Loop::RunFrames(30);
    a->SetIsStopped(true);
    Loop::RunFrames(60);
    const Vector3 held = a->transform()->position();
    Loop::RunFrames(30);
    EXPECT_LT(glm::length(a->transform()->position() - held), 0.01f);
    EXPECT_TRUE(a->hasPath());
    // No new destination is set: the kept path must carry the agent on.
    a->SetIsStopped(false);
    WalkUntil(a, 0.05f, 20);
    EXPECT_LT(glm::length(a->transform()->position() - Vector3(10, 0, -10)), 0.2f);
}

TEST_F(Agents, WarpJumpsAndDropsThePath) {
    NavMeshAgent* a = Walker({0, 0, -10});
    a->SetDestination({0, 0, 10});
    Loop::RunFrames(10);
    ASSERT_TRUE(a->Warp({3, 0, 12}));
    EXPECT_NEAR(a->transform()->position().x, 3, 0.01f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    // The floor ends at z = 20. A failed warp returns false and leaves the transform where the
    // last good one put it.
    EXPECT_FALSE(a->Warp({0, 0, 60})) << "far from the mesh";
    EXPECT_NEAR(a->transform()->position().z, 12, 0.01f);
}

TEST_F(Agents, ATransformMovedByTheGameStaysOnTheMesh) {
    NavMeshAgent* a = Walker({0, 0, -3});
    // Open floor: the move stands.
    a->transform()->SetPosition({1, 0, -3});
    // A position set on the transform is held against the mesh in the next frame, whereas Move
    // below takes effect within the call.
    Loop::Frame();
    EXPECT_NEAR(a->transform()->position().x, 1, 0.01f);
    // Into the wall: pulled back to the walkable edge in front of it.
    a->transform()->SetPosition({1, 0, 0});
    Loop::Frame();
    EXPECT_LT(a->transform()->position().z, -0.9f);
    EXPECT_NEAR(a->transform()->position().x, 1, 0.05f);
    // The same through Move.
    a->Move({0, 0, 5});
    // From about z = -1, a step of 5 would end near z = 4 on open floor behind the wall. The move
    // must therefore stop at the edge, even though its end point is walkable.
    EXPECT_LT(a->transform()->position().z, -0.9f);
}

TEST_F(Agents, OffTheMeshAgentsRefuseDestinationsAndLogOnce) {
    NavMeshAgent* a = Walker({0, 0, 60});
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({0, 0, -10}));
    EXPECT_FALSE(a->SetDestination({0, 0, -10}));
    EXPECT_EQ(Log::Count("SetDestination needs an enabled agent"), 1);
    a->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_EQ(a->velocity(), Vector3(0.0f));
}

TEST_F(Agents, AgentsWaitingForAMeshArePlacedWhenItArrives) {
    NavMesh::RemoveAllNavMeshData();
    NavMeshAgent* a = Walker({0, 0.3f, -10});
    EXPECT_FALSE(a->isOnNavMesh());
    auto op = surface->UpdateNavMesh();
    FramesUntil([&] { return op->isDone(); });
    EXPECT_TRUE(a->isOnNavMesh());
    // The starting height of 0.3 lies outside the 0.25 tolerance, so this passes only if the agent
    // was moved.
    EXPECT_NEAR(a->transform()->position().y, 0, 0.25f) << "snapped onto the mesh";
}

TEST_F(Agents, ARebuildKeepsAgentsAndTheirDestinations) {
    NavMeshAgent* a = Walker({0, 0, -10});
    a->SetDestination({0, 0, 10});
    Loop::RunFrames(30);
    surface->BuildNavMesh();
    // No frame runs in between, so the build itself must carry the agents over to the new mesh.
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(a->hasPath());
    WalkUntil(a, 0.05f, 30);
    EXPECT_LT(glm::length(a->transform()->position() - Vector3(0, 0, 10)), 0.2f);
}

TEST_F(Agents, TheCrowdGrowsForManyAgents) {
    std::vector<NavMeshAgent*> all;
    // Fifteen columns 2 m apart from x = -14 to 14, and ten rows 1.6 m apart from z = -18 to -3.6,
    // clear of the wall.
    for (int i = 0; i < 150; ++i) all.push_back(Walker({float(i % 15) * 2 - 14, 0, -18 + float(i / 15) * 1.6f}));
    for (NavMeshAgent* a : all) EXPECT_TRUE(a->isOnNavMesh());
    for (NavMeshAgent* a : all) a->SetDestination({0, 0, 15});
    Loop::RunFrames(60);
    int moving = 0;
    for (NavMeshAgent* a : all) moving += glm::length(a->velocity()) > 0.5f;
    // Neighbours in a crowd hold each other up, so as many as 49 of the 150 may be slow.
    EXPECT_GT(moving, 100);
}

}  // namespace
