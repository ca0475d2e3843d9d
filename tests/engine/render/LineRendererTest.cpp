// The line renderer: a flat strip through its points, its width along the line, and nothing to draw
// below two points.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/render/LineRenderer.hpp"

using engine::LineRenderer;
using engine::Vector3;

class LineRendererTest : public EngineTest {
protected:
    LineRenderer* Line() { return engine::GameObject::Create("Arrow")->AddComponent<LineRenderer>(); }
};

TEST_F(LineRendererTest, AStripLiesOnTheGroundAlongItsPoints) {
    LineRenderer* line = Line();
    line->SetWidth(1.0f, 1.0f);
    line->SetPositions({Vector3(0.0f), Vector3(0, 0, 10)});
    auto mesh = line->drawnMesh();
    ASSERT_NE(mesh, nullptr);
    // Each point gives a left and a right vertex, 2 * 2 = 4, and the one segment is two triangles,
    // so 6 indices.
    ASSERT_EQ(mesh->vertices().size(), 4u);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    for (const Vector3& v : mesh->vertices()) {
        EXPECT_FLOAT_EQ(v.y, 0.0f);
        // A width of 1 puts half a unit on either side of the line.
        EXPECT_FLOAT_EQ(std::abs(v.x), 0.5f);
    }
    EXPECT_TRUE(line->isDrawn());
}

TEST_F(LineRendererTest, TheWidthNarrowsByLengthAlongTheLine) {
    LineRenderer* line = Line();
    line->SetWidth(2.0f, 0.0f);
    line->SetPositions({Vector3(0.0f), Vector3(0, 0, 3), Vector3(0, 0, 4)});
    auto mesh = line->drawnMesh();
    // Each of the two segments has four vertices of its own, so the middle point appears twice. By
    // length it lies at 3 / 4, where the width is 2 * (1 - 0.75) = 0.5; by point number it would
    // be 1.
    ASSERT_EQ(mesh->vertices().size(), 8u);
    // The middle point is three quarters along: a width of 0.5.
    EXPECT_NEAR(std::abs(mesh->vertices()[2].x), 0.25f, 1e-5f);
    EXPECT_NEAR(std::abs(mesh->vertices()[7].x), 0.0f, 1e-5f);
}

TEST_F(LineRendererTest, EveryChangeRebuildsAndTooFewPointsDrawNothing) {
    LineRenderer* line = Line();
    line->SetPositionCount(2);
    auto first = line->drawnMesh();
    const uint64_t version = first->version();
    EXPECT_EQ(line->drawnMesh()->version(), version) << "no change, no rebuild";
    line->SetPosition(1, Vector3(0, 0, 5));
    EXPECT_GT(line->drawnMesh()->version(), version);
    EXPECT_FLOAT_EQ(line->GetPosition(1).z, 5.0f);
    // Index 7 is past the two points: the write is dropped without growing the line, and reading
    // there gives zero.
    line->SetPosition(7, Vector3(1.0f));
    EXPECT_EQ(line->GetPosition(7), Vector3(0.0f));

    line->SetPositionCount(1);
    EXPECT_EQ(line->drawnMesh(), nullptr);
    EXPECT_FALSE(line->isDrawn());
}
