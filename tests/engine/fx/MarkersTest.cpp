/*
 * Checks two visual markers: which outlines count as shown, and how a trail gains and loses points
 * as its object moves. Outlines are judged through the static Shown and IsShown, trails by
 * stepping frames and reading the points back.
 */
#include "EngineTest.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/fx/TrailRenderer.hpp"

using namespace engine;

namespace {

using MarkersTest = EngineTest;

TEST_F(MarkersTest, OutlineShowsWhileEnabledOnAnActiveObject) {
    GameObject* door = GameObject::Create("door");
    GameObject* crate = GameObject::Create("crate");
    Outline* doorOutline = door->AddComponent<Outline>();
    Outline* crateOutline = nullptr;
    {
        // Inside the scope the component is disabled before it wakes, so the crate never enters
        // the shown list.
        BuildScope scope;
        crateOutline = crate->AddComponent<Outline>();
        crateOutline->SetEnabled(false);  // as built: off until selected
    }
    EXPECT_EQ(Outline::Shown(), (std::vector<Outline*>{doorOutline}));
    EXPECT_FALSE(Outline::IsShown(crate));

    crateOutline->SetEnabled(true);  // selected
    doorOutline->SetEnabled(false);  // opened
    EXPECT_EQ(Outline::Shown(), (std::vector<Outline*>{crateOutline}));
    EXPECT_TRUE(Outline::IsShown(crate));
    EXPECT_FALSE(Outline::IsShown(door));

    crate->SetActive(false);
    EXPECT_TRUE(Outline::Shown().empty());
    crate->SetActive(true);
    Destroy(crate);
    // Destroy takes effect within the frame, so the list is checked after it.
    Loop::Frame();
    EXPECT_TRUE(Outline::Shown().empty());
}

TEST_F(MarkersTest, TrailDropsPointsAsItMovesAndForgetsOldOnes) {
    GameObject* bullet = GameObject::Create("bullet");
    TrailRenderer* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.1f + 0.5f / 60;  // a point lives six and a half frames
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 4; ++i) {
        bullet->transform()->SetPosition({i * 0.2f, 0, 0});
        Loop::Frame();
    }
    ASSERT_EQ(trail->positionCount(), 2) << "points at 0 and 0.6, the moves between were too short";
    EXPECT_FLOAT_EQ(trail->points()[1].position.x, 0.6f);
    // The point at 0 is now about seven frames old, past the limit of six and a half; the one at
    // 0.6 is about four.
    Loop::RunFrames(4);
    EXPECT_EQ(trail->positionCount(), 1) << "the first point is older than the trail time";

    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = false;
    // A jump far beyond minVertexDistance, so only the emitting flag can hold a point back.
    bullet->transform()->SetPosition({50, 0, 0});
    Loop::Frame();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
