// The sliced filled image: what it draws for each fill, direction and border mode, its layout sizes,
// its hits, and the fill tween.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTest.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/ui/widgets/SlicedFilledImage.hpp"

using engine::Vector2;
using engine::ui::UIMesh;

namespace {

// Starts inside out, so the first vertex replaces all four limits. For an empty mesh the minimum
// stays above the maximum, which no expected extent matches. The order of the fields matters,
// because the direction test fills them by position.
struct Extent {
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
};

Extent ExtentOf(const UIMesh& mesh) {
    Extent e;
    for (const auto& v : mesh.vertices) {
        e.xMin = std::min(e.xMin, v.position.x);
        e.xMax = std::max(e.xMax, v.position.x);
        e.yMin = std::min(e.yMin, v.position.y);
        e.yMax = std::max(e.yMax, v.position.y);
    }
    return e;
}

// The x positions of the mesh's vertices, each once, ascending.
std::vector<float> Columns(const UIMesh& mesh) {
    std::vector<float> xs;
    for (const auto& v : mesh.vertices) xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    // std::unique compares neighbours, so the sort has to come first. The tolerance merges columns
    // that differ by rounding alone.
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }), xs.end());
    return xs;
}

}  // namespace

// Builds a bar 200 wide and 40 high with a sprite of 40 by 20 pixels and borders of 10 at the
// sides and 5 at top and bottom. The expected numbers in the tests follow from these sizes.
class SlicedFilledImageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* canvasObject = engine::ui::CreateUIObject("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        engine::GameObject* go = engine::ui::CreateUIObject("Bar", canvasObject->transform());
        auto* rect = engine::ui::RectOf(go);
        // With both anchors on one point the size delta is the size itself. The zero pivot then
        // puts the lower left corner at the origin, so mesh positions run from 0 to 200 and from 0
        // to 40.
        rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect->SetPivot(Vector2(0.0f));
        rect->SetSizeDelta(Vector2(200, 40));
        image = go->AddComponent<SlicedFilledImage>();
        // 100 pixels a unit on a canvas of 100: one sprite pixel is one canvas unit.
        sprite = engine::ui::Sprite::Create("bar", Vector2(40, 20), engine::Vector4(10, 5, 10, 5));
        image->SetSprite(sprite);
    }
    // Fills a new mesh on each call, so a test sees the settings as they are at that moment and
    // not vertices from an earlier state.
    UIMesh Mesh() const {
        UIMesh mesh;
        image->PopulateMesh(mesh);
        return mesh;
    }

    SlicedFilledImage* image = nullptr;
    engine::ui::Sprite* sprite = nullptr;
};

TEST_F(SlicedFilledImageTest, AFillBelowATenthOfAPercentDrawsNothing) {
    struct Case {
        float fill;
        bool drawn;
    };
    // The two middle cases sit on either side of the limit: 0.0009 draws nothing, while 0.001
    // itself is already drawn.
    for (Case c : {Case{0.0f, false}, Case{0.0009f, false}, Case{0.001f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.fill);
        image->SetFillAmount(c.fill);
        EXPECT_EQ(!Mesh().vertices.empty(), c.drawn);
    }
    SCOPED_TRACE("a full bar covers the rect with all nine slices");
    UIMesh full = Mesh();
    EXPECT_NEAR(full.Area(), 200.0f * 40.0f, 1e-2f);
    // The slices do not share vertices: nine quads of four make 36, where a shared grid would have
    // 16.
    EXPECT_EQ(full.vertices.size(), 9u * 4u);
}

TEST_F(SlicedFilledImageTest, EachDirectionKeepsItsLeadingPart) {
    struct Case {
        FillDirection direction;
        Extent kept;
    };
    // A quarter of 200 is 50 and a quarter of 40 is 10. Left and Down keep the part at the far
    // side, from 150 to 200 and from 30 to 40.
    image->SetFillAmount(0.25f);
    for (Case c : {Case{FillDirection::Right, {0, 50, 0, 40}}, Case{FillDirection::Left, {150, 200, 0, 40}},
                   Case{FillDirection::Up, {0, 200, 0, 10}}, Case{FillDirection::Down, {0, 200, 30, 40}}}) {
        SCOPED_TRACE(int(c.direction));
        image->SetFillDirection(c.direction);
        Extent e = ExtentOf(Mesh());
        EXPECT_NEAR(e.xMin, c.kept.xMin, 1e-3f);
        EXPECT_NEAR(e.xMax, c.kept.xMax, 1e-3f);
        EXPECT_NEAR(e.yMin, c.kept.yMin, 1e-3f);
        EXPECT_NEAR(e.yMax, c.kept.yMax, 1e-3f);
    }
}

// Moving a slice's edge without adjusting its texture coordinate would squeeze the whole border
// into the cut part, and u would reach 10 / 40 = 0.25.
TEST_F(SlicedFilledImageTest, ACutAcrossASliceInterpolatesItsUVs) {
    image->SetFillAmount(0.025f);  // 5 units: half of the left border
    UIMesh mesh = Mesh();
    ASSERT_FALSE(mesh.vertices.empty());
    float uMax = 0.0f;
    for (const auto& v : mesh.vertices) uMax = std::max(uMax, v.uv.x);
    // The left border is 10 of the sprite's 40 pixels: half of it reaches u = 0.125.
    EXPECT_NEAR(uMax, 0.125f, 1e-4f);
}

TEST_F(SlicedFilledImageTest, PreservedBordersKeepTheirSizeOverTheFilledPart) {
    image->SetPreserveBorder(true);
    image->SetFillAmount(0.5f);
    // The filled part is 100 wide. Both borders keep their 10 and the middle shrinks to fit
    // between them, from 10 to 90.
    EXPECT_EQ(Columns(Mesh()), (std::vector<float>{0, 10, 90, 100}));
    float uAtEdge = 0.0f;
    for (const auto& v : Mesh().vertices)
        if (std::abs(v.position.x - 100.0f) < 1e-4f) uAtEdge = v.uv.x;
    // The right border has to be drawn whole at the end of the fill, so its outer edge reaches the
    // sprite's end. A plain cut would stop at a lower u.
    EXPECT_FLOAT_EQ(uAtEdge, 1.0f);

    SCOPED_TRACE("shorter than both borders: the inner edges meet");
    image->SetFillAmount(0.05f);  // 10 units against borders of 10 + 10
    // The two borders need 20 units but have 10, so each is halved to 5 and the middle slice has
    // no width left.
    EXPECT_EQ(Columns(Mesh()), (std::vector<float>{0, 5, 10}));

    SCOPED_TRACE("without preserving, the same fill cuts the full-size grid");
    image->SetPreserveBorder(false);
    // The cut at 10 falls exactly on the edge of the left border, so this border is drawn whole
    // and nothing beyond it.
    EXPECT_EQ(Columns(Mesh()), (std::vector<float>{0, 10}));
}

TEST_F(SlicedFilledImageTest, ARectNarrowerThanItsBordersShrinksThemInProportion) {
    // Borders of 30 and 10 need 40 units in a rect of 20. Both are halved, to 15 and 5, which
    // keeps their ratio and puts the inner edge at 15. Uneven borders are used so that an equal
    // split, at 10, would fail.
    sprite->border = engine::Vector4(30, 5, 10, 5);
    engine::ui::RectOf(image)->SetSizeDelta(Vector2(20, 40));
    EXPECT_EQ(Columns(Mesh()), (std::vector<float>{0, 15, 20}));
}

TEST_F(SlicedFilledImageTest, WithoutBordersOneQuadIsCutAndWithoutASpriteTheRectIsDrawn) {
    sprite->border = engine::Vector4(0.0f);
    image->SetFillAmount(0.5f);
    UIMesh cut = Mesh();
    EXPECT_EQ(cut.vertices.size(), 4u);
    EXPECT_NEAR(ExtentOf(cut).xMax, 100.0f, 1e-4f);

    // The fill amount is still 0.5 here, yet the whole rect of 200 by 40 is expected: without a
    // sprite the fill does not cut.
    image->SetSprite(nullptr);
    UIMesh plain = Mesh();
    EXPECT_NEAR(plain.Area(), 200.0f * 40.0f, 1e-2f);
}

TEST_F(SlicedFilledImageTest, LayoutAsksForTheBordersAndTheMultiplierHasAFloor) {
    // The preferred size is the sum of opposite borders: 10 + 10 across and 5 + 5 up, whatever the
    // rect's own size.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20.0f);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 10.0f);
    EXPECT_FLOAT_EQ(image->minWidth(), 0.0f);
    EXPECT_FLOAT_EQ(image->flexibleWidth(), -1.0f);
    // The multiplier divides the border size, so 2 turns the preferred width of 20 into 10. That
    // is also why 0 must be raised to the floor of 0.01.
    image->SetPixelsPerUnitMultiplier(2.0f);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 10.0f);
    image->SetPixelsPerUnitMultiplier(0.0f);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
    // Amounts above 1 are held at 1, so later steps can treat the fill as a fraction.
    image->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(SlicedFilledImageTest, HitsLandOnlyWhereTheSpriteIsOpaqueAndDrawn) {
    // Left half of the sprite transparent, right half opaque.
    sprite->alphaWidth = 2;
    // Width times height gives the number of alpha values, here two: the left one below the
    // threshold of 0.5 and the right one above it.
    sprite->alphaHeight = 1;
    sprite->alpha = {0, 255};
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(image->IsRaycastLocationValid(Vector2(5, 20)));
    EXPECT_TRUE(image->IsRaycastLocationValid(Vector2(195, 20)));
    // The fill now ends at 100, so a hit at 195 has to fail although the sprite is opaque there
    // and the same point passed a moment ago.
    image->SetFillAmount(0.5f);
    EXPECT_FALSE(image->IsRaycastLocationValid(Vector2(195, 20)));
}

TEST_F(SlicedFilledImageTest, TheFillTweenEndsOnItsTargetAndDiesWithTheImage) {
    // The fixture makes no tween object, so this test creates one before starting a tween.
    engine::GameObject::Create("[Tween]")->AddComponent<Corvane::Tween>()->Init(10, 10, 10, false);
    image->SetFillAmount(0.0f);
    auto tween = SlicedFilledImageExtensions::DOFillAmount(image, 0.8f, 0.5f);
    // 0.5 s is 30 frames, so after 15 the fill should be about halfway to 0.8. The next 20 frames
    // run past the end, where the value has to be exact.
    engine::Loop::RunFrames(15);
    EXPECT_NEAR(image->fillAmount(), 0.4f, 0.05f);
    engine::Loop::RunFrames(20);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);

    auto second = SlicedFilledImageExtensions::DOFillAmount(image, 0.0f, 0.5f);
    // The test still holds the tween after the image is gone. Checks from here on go through the
    // tween, because the image pointer must no longer be used.
    engine::Destroy(image->gameObject());
    engine::Loop::RunFrames(40);
    EXPECT_FALSE(second->IsActive());
}
