/*
 * Tests rich text from bytes to laid out glyphs. The plain tests parse markup into spans, which
 * Describe flattens into a readable string, and convert UTF-8 both ways. The fixture's tests build
 * a Text of a given size and check its layout, with Lines turning the glyphs back into strings.
 * Their numbers rest on the built-in measure, which is shared by every Text, so a test that
 * replaces it has to put it back.
 */
#include "UITestSupport.hpp"

using namespace uitest;

namespace {

// One line per span: text or sprite, then its style.
std::string Describe(const std::vector<RichSpan>& spans) {
    std::string out;
    for (auto& s : spans) {
        if (!out.empty()) out += " | ";
        // A sprite index wins over a sprite name, and text is printed when neither is set, so a
        // span shows one kind of content.
        if (s.spriteIndex >= 0)
            out += "sprite " + std::to_string(s.spriteIndex);
        else if (!s.spriteName.empty())
            out += "sprite '" + s.spriteName + "'";
        else
            out += "'" + EncodeUtf8(s.text) + "'";
        if (s.bold) out += " b";
        // A size of 0 means that no size tag applies, so it is left out.
        if (s.size > 0) out += " size " + std::to_string(int(s.size));
        if (s.hasColor) {
            char buf[32];
            // Rounds instead of cutting off, because a channel stored as a float can come back
            // just below its whole number: 0x80 might print as 7F.
            std::snprintf(buf, sizeof buf, " #%02X%02X%02X%02X", int(std::lround(s.color.r * 255)),
                          int(std::lround(s.color.g * 255)), int(std::lround(s.color.b * 255)),
                          int(std::lround(s.color.a * 255)));
            out += buf;
        }
    }
    return out;
}

}  // namespace

TEST(RichText, ParsesTagsAndKeepsMalformedOnesAsText) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // Closing tags need not nest: in the <b><color> case </b> ends bold while the colour runs on
    // over y. Tags that are unknown, malformed or close nothing stay as text, and a colour with
    // six digits gets FF as its alpha.
    const Case cases[] = {
        {"plain", "'plain'"},
        {"", ""},
        {"<color=#FF0000>红</color>色", "'红' #FF0000FF | '色'"},
        {"<color=#00FF0080>a</color>", "'a' #00FF0080"},
        {"<b>粗</b><size=20>大</size>", "'粗' b | '大' size 20"},
        {"<b><color=#112233>x</b>y</color>z", "'x' b #112233FF | 'y' #112233FF | 'z'"},
        {"{0}：{1}<sprite=0>", "'{0}：{1}' | sprite 0"},
        {"看广告<sprite=1>领取", "'看广告' | sprite 1 | '领取'"},
        {"<sprite name=coin>x<sprite name=\"ad\">", "sprite 'coin' | 'x' | sprite 'ad'"},
        {"unclosed <b>bold", "'unclosed ' | 'bold' b"},
        {"</b>stray</color>", "'</b>stray</color>'"},
        {"<color=red>x</color>", "'<color=red>x</color>'"},
        {"<color=#12345>x", "'<color=#12345>x'"},
        {"<size=0>x<size=-3>y<size=abc>", "'<size=0>x<size=-3>y<size=abc>'"},
        {"<sprite=>", "'<sprite=>'"},
        {"<sprite=1.5>", "'<sprite=1.5>'"},
        {"a < b > c", "'a < b > c'"},
        {"<<b>>", "'<' | '>' b"},
        {"<unknown>tag", "'<unknown>tag'"},
        {"<b", "'<b'"},
        {"\xff\xfe ok", "'\xEF\xBF\xBD\xEF\xBF\xBD ok'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.input)), c.expected) << c.input;
    // With the second argument false, tags are not parsed and come through as plain text.
    EXPECT_EQ(Describe(ParseRichText("<b>x</b>", false)), "'<b>x</b>'");
    EXPECT_EQ(StripRichText("{0}<sprite=0><color=#FFFFFF>白</color>"), "{0}白");
}

// A bad sequence gives one replacement character per byte rather than one for the whole, so a
// three-byte surrogate becomes three of them.
TEST(RichText, Utf8DecodesSafely) {
    EXPECT_EQ(DecodeUtf8("a\xE4\xBD\xA0"), U"a你");
    EXPECT_EQ(DecodeUtf8("\xE4\xBD"), U"\xFFFD\xFFFD");            // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\xFFFD\xFFFD");            // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\xFFFD\xFFFD\xFFFD");  // a surrogate
    EXPECT_EQ(EncodeUtf8(U"你好🙂"), "你好\xF0\x9F\x99\x82");
}

class TextTest : public UITest {
protected:
    Text* MakeText(const char* content, Vector2 size) {
        GameObject* go = Box("Label", canvasObject->transform(), {0, 0}, size);
        auto* t = go->AddComponent<Text>();
        t->fontSize = 10;
        t->SetText(content);
        return t;
    }
    // A line holds no text of its own, just a range in the layout's shared glyph array, so its
    // string is rebuilt from firstGlyph and glyphCount.
    static std::vector<std::string> Lines(const Text* t) {
        auto r = t->Layout();
        std::vector<std::string> out;
        for (auto& l : r.lines) {
            std::u32string s;
            for (size_t i = 0; i < l.glyphCount; ++i) {
                const LaidGlyph& g = r.glyphs[l.firstGlyph + i];
                // A sprite's glyph has character 0 and is shown as #, so that its place in the
                // line can be checked.
                s.push_back(g.character ? g.character : U'#');
            }
            out.push_back(EncodeUtf8(s));
        }
        return out;
    }
};

TEST_F(TextTest, ChineseWrapsBetweenCharactersLatinAtSpaces) {
    // 10 px text: CJK characters are 10 wide, Latin 5.
    Text* zh = MakeText("末日加载中请稍候", {35, 100});
    // Three characters take 30 of the 35, and a fourth would need 40.
    EXPECT_EQ(Lines(zh), (std::vector<std::string>{"末日加", "载中请", "稍候"}));
    Text* en = MakeText("one two three", {30, 100});
    // "one two" would need 35 of the 30. The space at a break belongs to neither line.
    EXPECT_EQ(Lines(en), (std::vector<std::string>{"one", "two", "three"}));
    Text* mixed = MakeText("获得coins<sprite=0>", {40, 100});
    // The whole string needs 20 + 25 + 10 = 55 of the 40, so it breaks where Chinese meets Latin.
    // The sprite is as wide as the font size and still fits behind coins, at 35.
    EXPECT_EQ(Lines(mixed), (std::vector<std::string>{"获得", "coins#"}));
    Text* longWord = MakeText("abcdefghij", {20, 100});  // broken where it must
    // Four letters fill the 20 exactly, so a line may be as wide as its box.
    EXPECT_EQ(Lines(longWord), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    Text* breaks = MakeText("a\n\nb", {100, 100});
    EXPECT_EQ(Lines(breaks), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(TextTest, AlignmentOverflowAndPreferredSize) {
    Text* t = MakeText("仓库", {100, 30});
    t->alignment = TextAnchor::MiddleCenter;
    auto r = t->Layout();
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(r.glyphs[0].box.x, 40);  // (100 - 20) / 2
    // Heights count up from the bottom of the box, so 9 below the top of 30 reads as 21.
    EXPECT_FLOAT_EQ(r.lines[0].top, 21);     // (30 - 12) / 2 from the top
    t->alignment = TextAnchor::LowerRight;
    // A layout is a snapshot, so it is made again after the alignment changes.
    r = t->Layout();
    EXPECT_FLOAT_EQ(r.glyphs[1].box.xMax(), 100);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 20);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 12);

    Text* tall = MakeText("一二三四五六", {20, 30});  // three lines of 12 in 30
    // Two lines take 24 of the 30 and a third would reach 36, so it is dropped and the layout
    // reports the cut.
    EXPECT_EQ(Lines(tall).size(), 2u);
    EXPECT_TRUE(tall->Layout().truncated);
    tall->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lines(tall).size(), 3u);
    // Without wrapping the six characters run on as one line, 60 wide in a box of 20.
    tall->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(tall).size(), 1u);
}

TEST_F(TextTest, SizesColoursAndNamedSprites) {
    Text* t = MakeText("<size=20>大</size>小<color=#00FF00>绿</color><sprite name=coin>", {500, 100});
    t->color = Color(1, 0, 0, 1);
    auto* sheet = new SpriteSheet();
    sheet->SetIdentity("SpriteSheet", "icons");
    sheet->sprites.resize(2);
    sheet->sprites[1].SetName("coin");
    // Frees the sheet when the test ends, so the layout below has to be done within it.
    std::unique_ptr<SpriteSheet> owner(sheet);
    t->spriteSheet = sheet;
    auto r = t->Layout();
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(r.glyphs[0].box.width, 20);
    // The 20 px character gives 20 * 1.2 = 24, although the others on the line are 10 px.
    EXPECT_FLOAT_EQ(r.lines[0].height, 24);  // the tallest glyph sets the line
    // Text outside a colour tag takes the component's red, while the tag's green replaces it for
    // its own character.
    EXPECT_EQ(r.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(r.glyphs[2].color, Color(0, 1, 0, 1));
    // The name coin is looked up in the sheet and resolves to its place there, index 1.
    EXPECT_EQ(r.glyphs[3].spriteIndex, 1);
    EXPECT_FLOAT_EQ(r.glyphs[3].box.width, 10);
}

// A renderer-provided metric replaces the fixed one.
class WideMeasure : public TextMeasure {
public:
    // Ignores the character and doubles bold, so its widths cannot be mistaken for the built-in
    // ones.
    float Advance(char32_t, float size, bool bold) const override { return bold ? size * 2 : size; }
    float LineHeight(float size) const override { return size; }
};

TEST_F(TextTest, MeasureCanBeReplaced) {
    TextMeasure::Install(std::make_shared<WideMeasure>());
    Text* t = MakeText("ab<b>c</b>", {1000, 100});
    // 10 + 10 for the plain letters and 20 for the bold one.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 40);
    // Null brings the built-in measure back, which also keeps later tests unaffected. The same
    // Text then gives 3 * 5 = 15, so its width is not kept from the first call, and bold adds
    // nothing there.
    TextMeasure::Install(nullptr);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 15);
}
