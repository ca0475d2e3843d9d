/*
 * Checks how sprites are turned into pixel images and how such images are written as PNG files,
 * then loads the game's sprite sheet and looks for its label characters in the font. The raster
 * tests build a small sprite in memory, rasterize it and sample alpha or colour at chosen points.
 * RgbaImage counts rows from the bottom while a PNG starts at the top, so the PNG test reads the
 * file back to check the flip. Tests that need glyphs skip the glyph part when no font is
 * installed.
 */
#include "engine/gl/SpriteRaster.hpp"

#include <stb_image.h>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/gl/Font.hpp"
#include "engine/gl/Png.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/SpriteSheet.hpp"

using namespace engine;
using engine::gl::RgbaImage;

namespace {

// The caller owns the sprite, which is not put into the asset database.
std::unique_ptr<ui::Sprite> MakeSprite(ui::SpriteShape shape, Color color, float outline = 0) {
    auto s = std::make_unique<ui::Sprite>();
    s->shape = shape;
    s->color = color;
    s->outline = outline;
    s->rect = Rect{0, 0, 32, 32};
    return s;
}

// Takes fractions of the image from the bottom left. Scaling by size - 1 keeps 1.0 on the last
// pixel: in a 64 wide image 0.5 gives pixel 31.
int AlphaAt(const RgbaImage& img, float fx, float fy) {
    return img.At(int(fx * float(img.width - 1)), int(fy * float(img.height - 1)))[3];
}

}  // namespace

class SpriteRasterTest : public EngineTest {};

TEST_F(SpriteRasterTest, ShapesCoverWhatTheyShould) {
    struct Case {
        const char* name;
        ui::SpriteShape shape;
        // Above 0 only a line along the edge is drawn, so the ring and the frame have an empty
        // centre.
        float outline;
        bool centre, corner, edgeMiddle;
    };
    const Case cases[] = {
        {"rect", ui::SpriteShape::Rect, 0, true, true, true},
        {"circle", ui::SpriteShape::Circle, 0, true, false, true},
        {"ring", ui::SpriteShape::Circle, 4, false, false, true},
        {"diamond", ui::SpriteShape::Diamond, 0, true, false, false},  // its tips are points
        {"frame", ui::SpriteShape::Rect, 3, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No label, so no font is needed. The temporary sprite lives until the call returns, and
        // the image holds its own pixels.
        RgbaImage img = gl::RasterizeSprite(*MakeSprite(c.shape, Color(1, 0, 0), c.outline), nullptr);
        ASSERT_EQ(img.width, 64);  // twice the sprite's pixels
        EXPECT_EQ(AlphaAt(img, 0.5f, 0.5f) > 128, c.centre);
        EXPECT_EQ(AlphaAt(img, 0.0f, 0.0f) > 128, c.corner);
        // Samples the middle of the bottom row; above 128 means that at least half of the pixel is
        // covered.
        EXPECT_EQ(AlphaAt(img, 0.5f, 0.0f) > 128, c.edgeMiddle);
        // Clear pixels keep the colour, so filtering never darkens the rim.
        EXPECT_EQ(img.At(0, 0)[0], 255);
    }
    // The triangle points up: its tip is at the top middle.
    RgbaImage tri = gl::RasterizeSprite(*MakeSprite(ui::SpriteShape::Triangle, Color(1, 1, 1)), nullptr);
    // Near the tip the shape is only a few pixels wide, so any coverage at all is accepted.
    EXPECT_GT(AlphaAt(tri, 0.5f, 0.95f), 0);
    EXPECT_EQ(AlphaAt(tri, 0.05f, 0.95f), 0);
    EXPECT_EQ(AlphaAt(tri, 0.05f, 0.02f), 255);
}

TEST_F(SpriteRasterTest, LargeSpritesAreCappedAndKeepTheirAspect) {
    auto s = MakeSprite(ui::SpriteShape::Rect, Color(1, 1, 1));
    s->rect = Rect{0, 0, 1000, 250};
    // At twice its size the sprite would be 2000 by 500. The cap of 256 on the longer side scales
    // it by 0.256, and 250 * 0.256 = 64.
    RgbaImage img = gl::RasterizeSprite(*s, nullptr, 256);
    EXPECT_EQ(img.width, 256);
    EXPECT_EQ(img.height, 64);
}

TEST_F(SpriteRasterTest, LabelIsDrawnInItsColourInTheMiddle) {
    auto font = gl::Font::LoadFirst(RenderSettings().fontPaths);
    if (!font) GTEST_SKIP() << "no CJK font installed";
    auto s = MakeSprite(ui::SpriteShape::RoundedRect, Color(0, 0, 1));
    s->cornerRadius = 6;
    s->label = "中";
    s->labelColor = Color(1, 1, 0);
    RgbaImage img = gl::RasterizeSprite(*s, font.get());
    int labelPixels = 0, outsideMiddle = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            // Picks out the yellow label: the blue fill fails on red and green, and blended edge
            // pixels mostly fail too.
            if (p[0] > 200 && p[1] > 200 && p[2] < 60) {
                ++labelPixels;
                // The middle is the image less an eighth on each side: for 64 pixels, 9 to 55.
                bool middle = x > img.width / 8 && x < img.width * 7 / 8 && y > img.height / 8 && y < img.height * 7 / 8;
                if (!middle) ++outsideMiddle;
            }
        }
    EXPECT_GT(labelPixels, 100);
    EXPECT_EQ(outsideMiddle, 0);
}

TEST_F(SpriteRasterTest, PngIsWrittenTopRowFirst) {
    RgbaImage img;
    img.width = 3;
    img.height = 2;
    // Starts fully clear, so the loop needs to set just one colour channel and alpha.
    img.pixels.assign(size_t(3 * 2 * 4), 0);
    for (int x = 0; x < 3; ++x) {
        uint8_t* bottom = img.At(x, 0);
        bottom[0] = 255;  // red along the bottom row
        bottom[3] = 255;
        uint8_t* top = img.At(x, 1);
        top[2] = 255;  // blue along the top
        top[3] = 255;
    }
    std::string path = TempDir() + "/shot.png";
    ASSERT_TRUE(gl::WritePng(path, img));
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(data[2], 255);           // first row read is the top: blue
    // A row is 3 pixels of 4 bytes, so the second row starts at byte 12.
    EXPECT_EQ(data[3 * 4 + 0], 255);   // second row: red
    stbi_image_free(data);

    // A missing folder is not created; the write returns false and logs an error.
    EXPECT_FALSE(gl::WritePng(TempDir() + "/no/such/folder/x.png", img));
    EXPECT_TRUE(Log::Contains("cannot write", LogLevel::Error));
    // The path is writable here, so the refusal comes from the empty image.
    EXPECT_FALSE(gl::WritePng(path, RgbaImage{}));
}

TEST_F(SpriteRasterTest, TheSpriteSheetLoadsAndItsLabelsAreInTheFont) {
    // The sprite types are registered before the directory is loaded, so its assets can be built.
    ui::RegisterSpriteAssets();
    AssetDatabase::Clear();
    // Leaves only this load's lines in the log, each of which is then checked for errors.
    Log::Clear();
    ASSERT_GT(AssetDatabase::LoadDirectory(std::string(HOLDOUT_SOURCE_DIR) + "/content/sprites"), 0);
    for (const LogLine& l : Log::Lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    auto* sheet = AssetDatabase::Get<ui::SpriteSheet>("TextSprites");
    ASSERT_NE(sheet, nullptr);
    // Texts refer to sprites by index, so reordering the sheet would change the icons in existing
    // messages.
    EXPECT_EQ(sheet->IndexOf("coin"), 0);  // "<sprite=0>" is the coin in every message
    EXPECT_EQ(sheet->IndexOf("advert"), 1);
    auto font = gl::Font::LoadFirst(RenderSettings().fontPaths);
    if (!font) GTEST_SKIP() << "no CJK font installed";
    for (ui::Sprite* s : AssetDatabase::GetAll<ui::Sprite>())
        for (char32_t c : ui::DecodeUtf8(s->label)) EXPECT_TRUE(font->HasGlyph(c)) << s->name() << " label";
    AssetDatabase::Clear();
}
