/*
 * Checks the geometry that an Image generates for filled, sliced and aspect-preserving drawing.
 * Each test sets up an image, calls PopulateMesh after changing its properties, and compares the
 * mesh's area, and in places its vertices, with values worked out by hand. One mesh is reused
 * between calls, so the expected areas hold only if each call replaces the earlier contents.
 */
#include "UITestSupport.hpp"

using namespace uitest;

class ImageTest : public UITest {};

TEST_F(ImageTest, FillsCoverTheirFractionOfTheRect) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float expectedArea;  // of a 100 x 50 rect
    };
    // The full area is 5000, so 0.2 gives 1000 whatever the direction. An amount of 0.0009 would
    // still cover 4.5, more than the tolerance of 1, so that case proves the cut-off.
    const Case cases[] = {
        {"horizontal half", FillMethod::Horizontal, 0, true, 0.5f, 2500},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.2f, 1000},
        {"vertical", FillMethod::Vertical, 1, true, 0.3f, 1500},
        {"radial 360 quarter", FillMethod::Radial360, 0, true, 0.25f, 1250},
        {"radial 360 full", FillMethod::Radial360, 2, false, 1.0f, 5000},
        {"radial 360 half", FillMethod::Radial360, 1, false, 0.5f, 2500},
        {"radial 180 full", FillMethod::Radial180, 0, true, 1.0f, 5000},
        {"radial 90 full", FillMethod::Radial90, 0, true, 1.0f, 5000},
        {"nothing below a thousandth", FillMethod::Radial360, 0, true, 0.0009f, 0},
        {"nothing at zero", FillMethod::Horizontal, 0, true, 0.0f, 0},
    };
    Image* img = ImageBox("Fill", {0, 0}, {100, 50});
    img->type = ImageType::Filled;
    UIMesh mesh;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        img->PopulateMesh(mesh);
        EXPECT_NEAR(mesh.Area(), c.expectedArea, 1.0f) << c.name;
    }
    // Radial 90 from the bottom-left corner, half way round: the triangle under the diagonal angle 45°.
    img->fillMethod = FillMethod::Radial90;
    // Origin 0 and clockwise are carried over from the last case of the table.
    img->SetFillAmount(0.5f);
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 0.5f * 50 * 50, 1.0f);  // the 45° line leaves the top edge at x = 50
    // Amounts above 1 are clamped when set.
    img->SetFillAmount(7);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
    Sprite* s = Sprite::Create("frame", {30, 30}, Vector4(10, 10, 10, 10));
    Image* img = ImageBox("Frame", {0, 0}, {100, 60});
    img->sprite = s;
    img->type = ImageType::Sliced;
    UIMesh mesh;
    img->PopulateMesh(mesh);
    // Nine slices with four vertices each; vertices 0 and 2 are opposite corners of the first
    // slice.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_NEAR(mesh.Area(), 6000, 1e-2f);
    EXPECT_EQ(mesh.vertices[0].position, Vector2(0, 0));
    EXPECT_EQ(mesh.vertices[2].position, Vector2(10, 10));  // the corner keeps its 10 px
    img->fillCenter = false;
    img->PopulateMesh(mesh);
    // Borders of 10 on each side leave a centre of 80 by 40, which is now left out.
    EXPECT_NEAR(mesh.Area(), 6000 - 80 * 40, 1e-2f);
    // Narrower than both borders: they shrink in proportion and the middle column vanishes.
    RectOf(img)->SetSizeDelta({10, 60});
    img->fillCenter = true;
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 600, 1e-2f);
    // The side borders need 20 but have 10, so each is halved to 5; the height of 60 still fits
    // both, so that border stays at 10.
    EXPECT_EQ(mesh.vertices[2].position, Vector2(5, 10));
    // Both sizes are the sum of two borders, 10 + 10, and not the sprite's 30 pixels.
    EXPECT_FLOAT_EQ(img->minWidth(), 20);
    EXPECT_FLOAT_EQ(img->preferredHeight(), 20);
}

TEST_F(ImageTest, SlicedFilledCutsAcrossTheSlices) {
    Sprite* s = Sprite::Create("bar", {30, 10}, Vector4(5, 0, 5, 0));
    Image* img = ImageBox("Bar", {0, 0}, {200, 10});
    img->sprite = s;
    img->type = ImageType::SlicedFilled;
    img->fillMethod = FillMethod::Horizontal;
    UIMesh mesh;
    img->SetFillAmount(0.5f);
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 1000, 1e-2f);
    // The area alone would also match a squeezed bar; the largest x shows that it is cut at 100.
    float maxX = 0;
    for (auto& v : mesh.vertices) maxX = std::max(maxX, v.position.x);
    EXPECT_FLOAT_EQ(maxX, 100);
    img->fillOrigin = 1;
    // One hundredth of 200 is 2 wide, less than the border of 5, and 2 by 10 gives 20.
    img->SetFillAmount(0.01f);  // only part of the right border
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 20, 1e-2f);
    img->SetFillAmount(0.0005f);
    img->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST_F(ImageTest, PreserveAspectAndPreferredSize) {
    Sprite* s = Sprite::Create("icon", {200, 100});
    s->pixelsPerUnit = 200;
    Image* img = ImageBox("Icon", {0, 0}, {100, 100});
    img->sprite = s;
    EXPECT_FLOAT_EQ(img->preferredWidth(), 100);  // 200 px at 2 px a unit
    img->preserveAspect = true;
    UIMesh mesh;
    img->PopulateMesh(mesh);
    // The sprite is twice as wide as it is high, so in a 100 by 100 rect it is drawn 100 by 50.
    EXPECT_NEAR(mesh.Area(), 100 * 50, 1e-2f);
    img->sprite.reset();
    EXPECT_FLOAT_EQ(img->preferredWidth(), 0);
}
