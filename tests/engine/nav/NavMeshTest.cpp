// Real Recast builds from colliders: the walkable surface, point sampling, paths around walls, and the
// asynchronous build with its dropped second request.
#include <cmath>

#include "Arena.hpp"
#include "engine/physics/BoxCollider.hpp"

using namespace nav_test;

namespace {

// The wall ends at x = 15 on either side, so a corner beyond that means a detour. A path without
// corners also gives false.
bool GoesAroundTheWall(const NavMeshPath& p) {
    for (const Vector3& c : p.corners)
        if (std::fabs(c.x) > 15.0f) return true;
    return false;
}

TEST_F(Arena, ABuiltMeshCoversTheFloorButNotTheWall) {
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->navMeshData());
    EXPECT_FALSE(surface->navMeshData()->empty());
    EXPECT_GT(surface->navMeshData()->tileCount(), 1) << "40 m at 0.2 m voxels spans several tiles";
    EXPECT_EQ(NavMesh::active(), surface->navMeshData());

    // The second argument is the search range. The floor's top is at y = 0, so a point 1 m above
    // it is within 2 m, while the one at 6 m below is not.
    auto onFloor = NavMesh::SamplePosition({5, 1, -10}, 2);
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(onFloor->position.x, 5, 0.01f);
    EXPECT_NEAR(onFloor->position.y, 0, 0.25f);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 6, -10}, 2)) << "too high above the floor";
    // The wall and a band of one agent radius around it are not walkable.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f));
    auto beside = NavMesh::SamplePosition({0, 0, 0}, 3);
    ASSERT_TRUE(beside);
    // The wall's face is at 0.5, so 0.9 demands clearance beyond the wall itself.
    EXPECT_GE(std::fabs(beside->position.z), 0.9f);
    EXPECT_NEAR(beside->distance, glm::length(beside->position), 1e-4f);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, -10}, 2, 0)) << "no area in the mask";
}

TEST_F(Arena, APathGoesAroundTheWall) {
    surface->BuildNavMesh();
    NavMeshPath path = NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10});
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    // A straight path has just its two ends as corners; a third one is the bend at the wall's end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_TRUE(GoesAroundTheWall(path));
    EXPECT_GT(path.Length(), 30.0f);
    EXPECT_NEAR(path.corners.front().z, -10, 0.01f);
    EXPECT_NEAR(path.corners.back().z, 10, 0.01f);
}

TEST_F(Arena, OnlyTheChosenLayersAndSolidCollidersAreBuilt) {
    surface->layerMask = 1u << kGround;
    surface->BuildNavMesh();
    // The wall's layer is left out of the mask, so the way is one straight line from z = -10 to
    // 10.
    NavMeshPath straight = NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10});
    ASSERT_EQ(straight.status, NavMeshPathStatus::Complete);
    EXPECT_EQ(straight.corners.size(), 2u);
    EXPECT_NEAR(straight.Length(), 20, 0.05f);

    // A trigger on a built layer is no obstacle either.
    surface->layerMask = 1u << kGround | 1u << kObstacle;
    wall->GetComponent<BoxCollider>()->SetIsTrigger(true);
    surface->BuildNavMesh();
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}).corners.size(), 2u);
}

TEST_F(Arena, CollectingChildrenLeavesTheRestOfTheSceneOut) {
    // It has no parent, so it is not among the surface's children. It spans x = -18 to 18 and
    // leaves 2 m free at either side of the 40 m floor.
    Block("outside", nullptr, {0, 1.5f, -5}, {36, 3, 1}, kObstacle);
    surface->BuildNavMesh();
    EXPECT_FALSE(GoesAroundTheWall(NavMesh::CalculatePath({0, 0, -8}, {0, 0, -2})));
    surface->collectObjects = CollectObjects::All;
    surface->BuildNavMesh();
    NavMeshPath p = NavMesh::CalculatePath({0, 0, -8}, {0, 0, -2});
    EXPECT_TRUE(GoesAroundTheWall(p)) << "the outside wall leaves only its two ends open";
}

TEST_F(Arena, ExtraSourcesJoinTheChildrenAndGoneOnesAreSkipped) {
    // A map beside the level: its own ground reaches past the level's floor, and its wall cuts the way.
    GameObject* map = GameObject::Create("[MAP]");
    // This spans x = 20 to 80: it meets the level's floor at its edge and covers x = 70, which the
    // level alone does not reach.
    Block("map floor", map->transform(), {50, -0.5f, 0}, {60, 1, 10}, kGround);
    Block("map wall", map->transform(), {0, 1.5f, -5}, {36, 3, 1}, kObstacle);
    GameObject* gone = GameObject::Create("gone");
    Block("gone floor", gone->transform(), {0, -0.5f, 100}, {10, 1, 10}, kGround);
    surface->AddSource(map);
    surface->AddSource(map);  // once is enough
    surface->AddSource(gone);
    EXPECT_EQ(surface->sources().size(), 2u);
    // Destroyed after it was added and before the build, so the build must cope with a source that
    // no longer exists.
    DestroyImmediate(gone);

    surface->BuildNavMesh();
    EXPECT_TRUE(NavMesh::SamplePosition({70, 0, 0}, 0.5f)) << "the map's own ground is walkable";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 100}, 0.5f)) << "a destroyed source adds nothing";
    EXPECT_TRUE(GoesAroundTheWall(NavMesh::CalculatePath({0, 0, -8}, {0, 0, -2}))) << "the map's wall blocks";
}

TEST_F(Arena, AnUnreachableTargetGivesAPartialPathAndOffMeshEndsNone) {
    // The island spans x = 95 to 105, while the floor ends at x = 20. A target on it has mesh
    // under it but no way there, so the path stops at the floor's edge as Partial. The point at x
    // = 60 lies over neither piece, which makes that path Invalid.
    Block("island", level->transform(), {100, -0.5f, 0}, {10, 1, 10}, kGround);
    surface->BuildNavMesh();
    NavMeshPath p = NavMesh::CalculatePath({0, 0, -10}, {100, 0, 0});
    EXPECT_EQ(p.status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(p.corners.empty());
    EXPECT_LT(p.corners.back().x, 20.1f);
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -10}, {60, 0, 0}).status, NavMeshPathStatus::Invalid);
}

TEST_F(Arena, WithoutAMeshQueriesFindNothing) {
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -10}, 5));
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}).status, NavMeshPathStatus::Invalid);
    surface->BuildNavMesh();
    surface->SetEnabled(false);
    EXPECT_EQ(NavMesh::active(), nullptr);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -10}, 5));
    // There is no rebuild here: enabling the surface again brings back the mesh it had before.
    surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -10}, 5));
}

TEST_F(Arena, AnAsyncBuildDropsASecondRequestAndLandsWhenPolled) {
    auto op = surface->UpdateNavMesh();
    ASSERT_TRUE(op);
    EXPECT_TRUE(surface->isBuilding());
    // Taken after the request: not part of this build.
    Block("late", level->transform(), {0, 1.5f, 8}, {38, 3, 1}, kObstacle);
    // The caller gets the running build's handle instead of null, so both requests can wait on the
    // same one.
    EXPECT_EQ(surface->UpdateNavMesh(), op) << "the second request is dropped";
    FramesUntil([&] { return op->isDone(); });
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(surface->isBuilding());
    ASSERT_TRUE(NavMesh::active());
    NavMeshPath p = NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10});
    EXPECT_EQ(p.status, NavMeshPathStatus::Complete) << "the late wall would have closed the way";
    EXPECT_TRUE(GoesAroundTheWall(p));

    // A new request now starts a new build, which does see the late wall.
    auto again = surface->UpdateNavMesh();
    EXPECT_NE(again, op);
    FramesUntil([&] { return again->isDone(); });
    // The late wall spans x = -19 to 19. Its 1 m gaps vanish once the agent's clearance is taken
    // off both the wall's end and the floor's edge.
    EXPECT_NE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}).status, NavMeshPathStatus::Complete);
}

TEST_F(Arena, TheFrameLoopLandsABuildNobodyPolls) {
    auto op = surface->UpdateNavMesh();
    // The condition looks at the active mesh and not at the handle, so the frames themselves have
    // to bring the build in.
    FramesUntil([&] { return NavMesh::active() != nullptr; });
    EXPECT_TRUE(NavMesh::active());
    EXPECT_TRUE(op->isDone());
}

TEST_F(Arena, AHeadlessLoopLandsABuildOnTheNextFrameWhateverTheWorkerTakes) {
    // Seeded runs replay only if a mesh arrives on the same frame every time: not before the next frame,
    // even when asked, and never later.
    ASSERT_TRUE(Loop::config().headless);
    auto op = surface->UpdateNavMesh();
    // Many polls give the worker time to finish early; the result must still be held back until
    // the next frame.
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(op->isDone()) << "asked again within the frame of the request";
    EXPECT_EQ(NavMesh::active(), nullptr);
    // One frame must be enough even if the worker is slow, so the loop has to wait for it here.
    Loop::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(surface->isBuilding());
    EXPECT_EQ(NavMesh::active(), surface->navMeshData());

    // A second request in a later frame lands one frame later again.
    Block("late", level->transform(), {0, 1.5f, 8}, {38, 3, 1}, kObstacle);
    auto again = surface->UpdateNavMesh();
    EXPECT_FALSE(again->isDone());
    Loop::Frame();
    EXPECT_TRUE(again->isDone());
    EXPECT_NE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}).status, NavMeshPathStatus::Complete);
}

TEST_F(Arena, ASurfaceDestroyedWhileBuildingLeavesNoMesh) {
    auto op = surface->UpdateNavMesh();
    // This takes the surface away while its build may still be running. The handle must still
    // become done, or a caller waiting on it would hang, and the result must not become the active
    // mesh.
    DestroyImmediate(level);
    FramesUntil([&] { return op->isDone(); });
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(NavMesh::active(), nullptr);
}

TEST_F(Arena, AnEmptySceneBuildsAnEmptyMesh) {
    DestroyImmediate(level);
    GameObject* bare = GameObject::Create("bare");
    // The fixture's surface went with the level, so a new one is needed. Building from nothing
    // still gives a data object, which is empty but not null.
    auto* s = bare->AddComponent<NavMeshSurface>();
    s->BuildNavMesh();
    ASSERT_TRUE(s->navMeshData());
    EXPECT_TRUE(s->navMeshData()->empty());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5));
}

}  // namespace
