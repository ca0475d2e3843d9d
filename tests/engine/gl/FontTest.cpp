/*
 * Checks a real font file: glyph metrics, rendered coverage, and the FontMeasure that feeds these
 * metrics to the UI text layout. Metrics are fractions of the font size, so a layout width is the
 * sum of the advances times the size. The fixture skips its tests when no listed font can be
 * loaded; the load failure test stands apart from it and needs no font.
 */
#include "engine/gl/Font.hpp"

#include "EngineTest.hpp"
#include "engine/gl/FontMeasure.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/TextLayout.hpp"

using namespace engine;
using engine::gl::Font;
using engine::gl::FontMeasure;

namespace {

std::shared_ptr<const Font> SystemFont() {
    // Loaded once and shared by the tests; a failed load is remembered as null and not tried
    // again.
    static std::shared_ptr<const Font> f = Font::LoadFirst(RenderSettings().fontPaths);
    return f;
}

}  // namespace

class FontTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip here keeps the test body from running, so the bodies may dereference SystemFont()
        // without a check.
        if (!SystemFont()) GTEST_SKIP() << "no CJK font installed (scripts/deps.sh installs one)";
    }
    void TearDown() override {
        // The installed measure is static state and would otherwise go on shaping text in later
        // tests.
        ui::TextMeasure::Install(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(FontTest, MetricsComeFromTheGlyphs) {
    const Font& f = *SystemFont();
    EXPECT_TRUE(f.HasGlyph(U'中'));
    EXPECT_TRUE(f.HasGlyph(U'A'));
    EXPECT_GT(f.ascender(), 0.5f);
    EXPECT_LT(f.descender(), 0.0f);
    // The descender is negative, so subtracting it gives the full height from lowest to highest
    // point.
    EXPECT_GE(f.lineHeight(), f.ascender() - f.descender());
    // Chinese characters fill the em; Latin letters differ from each other.
    EXPECT_NEAR(f.Advance(U'中'), 1.0f, 0.1f);
    EXPECT_LT(f.Advance(U'i'), f.Advance(U'W'));
    EXPECT_GT(f.Advance(U'A', true), f.Advance(U'A'));
    EXPECT_FLOAT_EQ(f.Advance(U'\t'), 4 * f.Advance(U' '));
}

TEST_F(FontTest, RendersCoverageAtThePixelSize) {
    const Font& f = *SystemFont();
    gl::GlyphBitmap small = f.Render(U'中', 16), big = f.Render(U'中', 48), bold = f.Render(U'中', 48, true);
    ASSERT_GT(small.width, 0);
    // Three times the pixel size gives about three times the height; the margin allows for
    // rounding to whole pixels.
    EXPECT_NEAR(big.height, 3 * small.height, 6);
    EXPECT_GT(big.top, 0);  // stands on the baseline
    // Sums the coverage of all pixels, so thicker strokes give a larger total.
    auto ink = [](const gl::GlyphBitmap& g) {
        long sum = 0;
        for (uint8_t p : g.pixels) sum += p;
        return sum;
    };
    EXPECT_GT(ink(bold), ink(big));
    EXPECT_EQ(f.Render(U' ', 32).width, 0);
}

TEST_F(FontTest, MeasureDrivesTheUiLayout) {
    auto measure = std::make_shared<FontMeasure>(SystemFont());
    ui::TextSettings s;
    s.fontSize = 20;
    s.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    auto spans = ui::ParseRichText("iiii");
    // Laid out before the measure is installed, to have the built-in widths for comparison. The
    // rect is 0 wide, which Overflow allows without wrapping.
    float fixedWidth = ui::LayoutText(spans, s, Rect{0, 0, 0, 100}).width;
    ui::TextMeasure::Install(measure);
    ui::TextLayoutResult real = ui::LayoutText(spans, s, Rect{0, 0, 0, 100});
    EXPECT_LT(real.width, fixedWidth);  // narrow letters are narrower than half the size
    EXPECT_NEAR(real.width, 4 * SystemFont()->Advance(U'i') * 20, 1e-3f);
    EXPECT_NEAR(real.lines[0].height, SystemFont()->lineHeight() * 20, 1e-3f);
    EXPECT_GT(measure->Baseline(20), 0.0f);
    EXPECT_LT(measure->Baseline(20), real.lines[0].height);
}

TEST(FontLoadTest, MissingFontsAreLoggedAndGiveNone) {
    // Drops earlier lines, so the messages found below come from this load.
    Log::Clear();
    EXPECT_EQ(Font::LoadFirst({"/nowhere/a.ttf", "/nowhere/b.ttc"}), nullptr);
    EXPECT_TRUE(Log::Contains("none of the fonts could be read", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("/nowhere/b.ttc"));
}
