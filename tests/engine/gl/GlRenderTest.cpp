// Real drawing through Mesa under a display (Xvfb in CI): fixture scenes are rendered and pixels are
// checked where the box, the glyphs and the images must be.
#include <cstdlib>

#include <stb_image.h>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/fx/Fx.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/render/Render.hpp"
#include "engine/ui/UI.hpp"

using namespace engine;
using engine::gl::Graphics;
using engine::gl::RgbaImage;

namespace {

// The window, Screen and the pixels read back share this size, so the centre of the view is pixel
// (160, 120).
constexpr int kWidth = 320, kHeight = 240;
const Color kBackground(0.1f, 0.1f, 0.2f);

// Signed ints, so the difference of two channels can be negative; alpha is left out.
struct Px {
    int r, g, b;
};

// Rows count from the bottom, so y = 0 is the lowest line of the picture.
Px At(const RgbaImage& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

// Every channel must lie within the tolerance on its own. The default of 12 steps out of 255
// leaves room for shading and rounding.
bool Near(Px p, Color c, int tolerance = 12) {
    return std::abs(p.r - int(c.r * 255)) <= tolerance && std::abs(p.g - int(c.g * 255)) <= tolerance &&
           std::abs(p.b - int(c.b * 255)) <= tolerance;
}

// Tighter than the default: the background is (25, 25, 51), so red and green may be 21 to 29 and
// blue 47 to 55.
bool IsBackground(Px p) { return Near(p, kBackground, 4); }

// Pixels of `img` inside the rect (bottom-left origin) brighter than `level` in every channel.
int BrightIn(const RgbaImage& img, Rect r, int level = 160) {
    int n = 0;
    // Clamped to the image, so a rect that sticks out counts just its visible part.
    for (int y = std::max(0, int(r.yMin())); y < std::min(img.height, int(r.yMax())); ++y)
        for (int x = std::max(0, int(r.xMin())); x < std::min(img.width, int(r.xMax())); ++x) {
            Px p = At(img, x, y);
            // All three channels must pass, so white ink counts while a pure red or green pixel
            // does not.
            if (p.r > level && p.g > level && p.b > level) ++n;
        }
    return n;
}

}  // namespace

// Draws real frames into a hidden window that the whole suite shares. Each test builds its own
// scene with the helpers, calls Draw to run the loop and read the picture back, then checks single
// pixels or counts draw calls.
class GlRenderTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        gl::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        // Graphics starts only if the window opened, and opened_ is true only when both succeeded.
        opened_ = gl::Window::Open(o) && Graphics::Start();
    }
    static void TearDownTestSuite() {
        // The reverse of the start order, since GL calls need the context that goes with the
        // window.
        Graphics::Stop();
        gl::Window::Close();
    }
    void SetUp() override {
        EngineTest::SetUp();
        if (!opened_) {
            // Where a display is required, a missing window fails the test; a skip could pass
            // unnoticed.
            if (std::getenv("HOLDOUT_REQUIRE_DISPLAY")) FAIL() << "no GL window on a display that should have one";
            GTEST_SKIP() << "no display: run through tests/engine/gl/under-xvfb.sh";
        }
        // Set for each test, so that one canvas pixel matches one pixel read back.
        Screen::SetSize(kWidth, kHeight);
    }

    // A camera at z = -5 looking along +Z at the origin, clearing to the background.
    Camera* MakeCamera(const char* name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -5});
        auto* cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = kBackground;
        return cam;
    }
    // A sun shining straight along +Z: full light on the faces the camera sees.
    void MakeSun() {
        GameObject* go = GameObject::Create("Sun");
        auto* l = go->AddComponent<Light>();
        l->type = LightType::Directional;
    }
    MeshRenderer* MakeBox(Color c, Vector3 position = Vector3(0.0f)) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube, "Box");
        go->transform()->SetPosition(position);
        auto* r = go->GetComponent<MeshRenderer>();
        // Each box gets a material of its own, so a colour change in a test stays with that box.
        r->sharedMaterial = std::make_shared<Material>(c);
        return r;
    }
    ui::Canvas* MakeCanvas() {
        GameObject* go = ui::CreateUIObject("Canvas");
        return go->AddComponent<ui::Canvas>();
    }
    // A rect of `size` whose bottom-left corner sits at `corner` (pixels from the bottom-left).
    GameObject* Place(const char* name, ui::Canvas* canvas, Vector2 corner, Vector2 size) {
        GameObject* go = ui::CreateUIObject(name, canvas->transform());
        auto* rt = ui::RectOf(go);
        // With anchors and pivot all at (0, 0), the anchored position is simply the corner's
        // offset from the canvas's bottom-left corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(corner);
        return go;
    }
    ui::Sprite* MakeSprite(const char* name, ui::SpriteShape shape, Color c) {
        ui::Sprite* s = ui::Sprite::Create(name, {32, 32});
        s->shape = shape;
        s->color = c;
        return s;
    }
    RgbaImage Draw(int frames = 1) {
        // Runs whole frames, so changes made to the scene just before the call are in the picture
        // that is read.
        Loop::RunFrames(frames);
        return Graphics::ReadPixels();
    }

    // Static because it is set once for the suite, before any fixture object exists.
    static bool opened_;
};

bool GlRenderTest::opened_ = false;

TEST_F(GlRenderTest, FixtureSceneShowsTheBoxTheChineseTextAndTheImage) {
    MakeCamera();
    MakeSun();
    MakeBox(Color(1, 0, 0));
    ui::Canvas* canvas = MakeCanvas();
    auto* text = Place("Title", canvas, {10, 190}, {300, 40})->AddComponent<ui::Text>();
    text->SetText("营地补给已到达");
    text->fontSize = 26;
    // Keeps the text on one line, which the search for ink past its end relies on.
    text->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    auto* image = Place("Icon", canvas, {250, 10}, {60, 60})->AddComponent<ui::Image>();
    image->sprite = MakeSprite("disc", ui::SpriteShape::Circle, Color(0, 1, 0));

    RgbaImage img = Draw(2);
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    // Fatal, because every glyph check below needs a font.
    ASSERT_TRUE(Graphics::hasFont());

    // The box in the middle, lit red; the corners of the view are background.
    EXPECT_TRUE(Near(At(img, kWidth / 2, kHeight / 2), Color(1, 0, 0))) << At(img, 160, 120).r;
    // This point and the next lie 60 pixels left of the centre and 60 below it, outside the box.
    EXPECT_TRUE(IsBackground(At(img, 100, 120)));
    EXPECT_TRUE(IsBackground(At(img, 160, 60)));

    // Every glyph's box has ink, and nothing is drawn past the end of the line.
    ui::TextLayoutResult laid = text->Layout();
    // One glyph per character. It must hold before back() is used further down.
    ASSERT_EQ(laid.glyphs.size(), 7u);
    for (const ui::LaidGlyph& g : laid.glyphs) {
        // Glyph boxes are relative to the text's rect, so its corner (10, 190) is added to get
        // screen pixels.
        Rect box{10 + g.box.x, 190 + g.box.y, g.box.width, g.box.height};
        EXPECT_GT(BrightIn(img, box), 8) << "glyph at x " << box.x;
    }
    // Seven glyphs of about 26 pixels end near x = 10 + 182 = 192, so the strip from there to 300
    // should hold no ink.
    float end = 10 + laid.glyphs.back().box.xMax();
    EXPECT_EQ(BrightIn(img, Rect{end + 2, 185, 300 - end, 50}), 0);

    // The image: its sprite's circle in green, the rect's corner left clear.
    EXPECT_TRUE(Near(At(img, 280, 40), Color(0, 1, 0)));
    // One pixel in from the rect's corner is about 41 pixels from the disc's centre, beyond its
    // radius of 30.
    EXPECT_TRUE(IsBackground(At(img, 251, 11)));
}

TEST_F(GlRenderTest, HiddenCulledAndShadowOnlyRenderersAreNotDrawn) {
    Camera* cam = MakeCamera();
    MakeSun();
    // A case hides the box through its renderer, its object or the camera; the lambdas capture
    // nothing, so a plain function pointer can hold them.
    struct Case {
        const char* name;
        void (*apply)(MeshRenderer*, Camera*);
    };
    const Case cases[] = {
        {"disabled", [](MeshRenderer* r, Camera*) { r->SetEnabled(false); }},
        {"shadows only", [](MeshRenderer* r, Camera*) { r->shadowCastingMode = ShadowCastingMode::ShadowsOnly; }},
        {"culled layer",
         [](MeshRenderer* r, Camera* c) {
             r->gameObject()->SetLayer(9);
             // Clears bit 9 alone, so the camera still sees all other layers.
             c->cullingMask = ~(1u << 9);
         }},
        {"inactive object", [](MeshRenderer* r, Camera*) { r->gameObject()->SetActive(false); }},
    };
    Draw();
    // Taken with no box in the scene, as the baseline for the counts below.
    const int empty = Graphics::drawCallsLastFrame();
    MeshRenderer* shown = MakeBox(Color(1, 0, 0));
    Draw();
    EXPECT_EQ(Graphics::drawCallsLastFrame(), empty + 1) << "a drawn box is one draw call";
    // Immediate, so the box is gone before the next frame is drawn and counted.
    DestroyImmediate(shown->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the mask left by the culled layer case, which would otherwise carry over to later
        // boxes.
        cam->cullingMask = ~0u;
        MeshRenderer* box = MakeBox(Color(1, 0, 0));
        c.apply(box, cam);
        EXPECT_TRUE(IsBackground(At(Draw(), kWidth / 2, kHeight / 2)));
        // Reads the count of the frame drawn on the line above. The pixel alone could not tell a
        // skipped box from one drawn out of sight.
        EXPECT_EQ(Graphics::drawCallsLastFrame(), empty);
        DestroyImmediate(box->gameObject());
    }
}

TEST_F(GlRenderTest, PropertyValuesOutlineAndLights) {
    MakeCamera();
    MeshRenderer* box = MakeBox(Color(0, 0, 0));
    // No light: black. Emission from the property block shows regardless.
    Lighting::SetSky(SkyLook{});
    // The base colour is black as well, so the default ambient light does not brighten the box.
    EXPECT_TRUE(Near(At(Draw(), 160, 120), Color(0, 0, 0)));
    MaterialPropertyBlock block;
    block.SetColor("_EmissionColor", Color(0, 0.5f, 1));
    box->SetPropertyBlock(block);
    EXPECT_TRUE(Near(At(Draw(), 160, 120), Color(0, 0.5f, 1)));

    // The highlight rims the box in the outline colour, a little outside its own edge.
    auto* outline = box->gameObject()->AddComponent<Outline>();
    outline->color = Color(1, 1, 0);
    outline->width = 4;
    RgbaImage img = Draw();
    // Walks right from the centre to the last pixel in the box's colour. If that is 200, the 4
    // pixel rim covers about 201 to 204, so 202 must be yellow and 208 background.
    int right = 160;
    while (right < kWidth - 1 && Near(At(img, right + 1, 120), Color(0, 0.5f, 1))) ++right;
    EXPECT_TRUE(Near(At(img, right + 2, 120), Color(1, 1, 0))) << "edge at " << right;
    EXPECT_TRUE(IsBackground(At(img, right + 8, 120)));
    outline->SetEnabled(false);
    // The same rim pixel is background again, which shows that it lay outside the box.
    EXPECT_TRUE(IsBackground(At(Draw(), right + 2, 120)));

    // A point light in front of the box lights a grey face.
    box->SetPropertyBlock(MaterialPropertyBlock{});
    box->material()->SetColorValue(Color(1, 1, 1));
    GameObject* lamp = GameObject::Create("Lamp");
    // Between the camera at -5 and the box at 0, and well within its range of 10.
    lamp->transform()->SetPosition({0, 0, -2});
    auto* l = lamp->AddComponent<Light>();
    l->type = LightType::Point;
    l->range = 10;
    l->color = Color(1, 1, 1);
    Px lit = At(Draw(), 160, 120);
    l->SetEnabled(false);
    // The same scene without the lamp. Comparing the two leaves out whatever the ambient light
    // adds to both.
    Px unlit = At(Draw(), 160, 120);
    EXPECT_GT(lit.r, unlit.r + 40);
}

TEST_F(GlRenderTest, SkyGradientBehindACameraThatClearsToTheSky) {
    Camera* cam = MakeCamera();
    cam->clearFlags = CameraClearFlags::Skybox;
    SkyLook look;
    look.top = Color(0, 0, 1);
    look.horizon = Color(1, 1, 1);
    look.ground = Color(0, 1, 0);
    Lighting::SetSky(look);
    RgbaImage img = Draw();
    // The camera looks level, so the horizon falls on the middle row.
    Px top = At(img, 160, kHeight - 1), middle = At(img, 160, kHeight / 2), bottom = At(img, 160, 0);
    // Compares channels and not exact colours, because the top row may still be a blend with the
    // white horizon.
    EXPECT_GT(top.b, top.r + 60);
    EXPECT_GT(bottom.g, bottom.r + 60);
    EXPECT_GT(middle.r, 200);  // the horizon
}

TEST_F(GlRenderTest, MinimapCameraShowsThroughARawImage) {
    Camera* main = MakeCamera();
    MakeSun();
    // The opposite of the map camera's mask: the marker on layer 8 is hidden here and is all that
    // the map sees.
    main->cullingMask = ~(1u << 8);
    MeshRenderer* marker = MakeBox(Color(0, 0, 1), {0, 0, 0});
    marker->gameObject()->SetLayer(8);
    // Emission keeps the marker blue from above, where the sun, shining along +Z, only grazes it.
    marker->material()->SetColor("_EmissionColor", Color(0, 0, 1));

    GameObject* mapGo = GameObject::Create("Map Camera");
    mapGo->transform()->SetPosition({0, 10, 0});
    // Turned to look straight down from a height of 10.
    mapGo->transform()->SetEulerAngles({90, 0, 0});
    auto* map = mapGo->AddComponent<Camera>();
    map->orthographic = true;
    // Half the view's height, so the map shows 2 units. A cube of side 1 fills the middle half,
    // pixels 20 to 60 of the 80 wide image.
    map->orthographicSize = 1;
    map->clearFlags = CameraClearFlags::SolidColor;
    map->backgroundColor = Color(1, 1, 1);
    map->cullingMask = 1u << 8;
    map->targetTexture = RenderTexture::Create(64, 64, "Minimap");

    ui::Canvas* canvas = MakeCanvas();
    auto* raw = Place("Minimap", canvas, {0, 0}, {80, 80})->AddComponent<ui::RawImage>();
    raw->texture = map->targetTexture;

    // A single frame is enough, so the map camera has drawn its texture before the canvas shows
    // it.
    RgbaImage img = Draw();
    EXPECT_GT(map->targetTexture->frame(), 0u);
    EXPECT_TRUE(IsBackground(At(img, 160, 120)));          // the main camera does not see layer 8
    EXPECT_TRUE(Near(At(img, 40, 40), Color(0, 0, 1), 30));  // the map shows it in the middle
    EXPECT_TRUE(Near(At(img, 3, 3), Color(1, 1, 1)));         // its own background at the edge
}

TEST_F(GlRenderTest, CanvasGroupsMasksFillsAndInlineSprites) {
    MakeCamera();
    ui::Canvas* canvas = MakeCanvas();

    // Half alpha over the background.
    GameObject* faded = Place("Faded", canvas, {0, 0}, {40, 40});
    faded->AddComponent<ui::Image>()->color = Color(1, 1, 1);
    faded->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;

    // A mask 40 wide over an image 120 wide: nothing past the mask's edge.
    GameObject* view = Place("Viewport", canvas, {100, 0}, {40, 40});
    view->AddComponent<ui::RectMask2D>();
    GameObject* content = ui::CreateUIObject("Content", view->transform());
    auto* crt = ui::RectOf(content);
    crt->SetAnchors({0, 0}, {0, 0});
    crt->SetPivot({0, 0});
    // Spans x 100 to 220, while the mask ends at 140; the samples at 120 and 150 lie on either
    // side of that edge.
    crt->SetSizeDelta({120, 40});
    content->AddComponent<ui::Image>()->color = Color(1, 0, 1);

    // Filled half way from the left.
    auto* bar = Place("Bar", canvas, {0, 100}, {100, 20})->AddComponent<ui::Image>();
    // A white sprite, so the image's own colour comes through unchanged.
    bar->sprite = MakeSprite("bar", ui::SpriteShape::Rect, Color(1, 1, 1));
    bar->color = Color(1, 0.5f, 0);
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    // Half of 100 pixels: x 25 is inside the filled part and x 75 outside it.
    bar->SetFillAmount(0.5f);

    // "<sprite=0>" draws the sheet's first sprite inline.
    auto* sheet = static_cast<ui::SpriteSheet*>(AssetDatabase::Add(std::make_unique<ui::SpriteSheet>()));
    sheet->SetIdentity("SpriteSheet", "Icons");
    sheet->sprites.emplace_back(MakeSprite("coin", ui::SpriteShape::Rect, Color(1, 0.8f, 0)));
    auto* line = Place("Price", canvas, {0, 160}, {200, 40})->AddComponent<ui::Text>();
    line->spriteSheet = sheet;
    line->fontSize = 30;
    line->SetText("<sprite=0>");

    RgbaImage img = Draw();
    Px half = At(img, 20, 20);
    // White at half alpha over the background: (1 + 0.1) * 0.5 * 255 is about 140 in red.
    EXPECT_NEAR(half.r, int((1.0f + kBackground.r) * 0.5f * 255), 6);
    EXPECT_TRUE(Near(At(img, 120, 20), Color(1, 0, 1)));
    EXPECT_TRUE(IsBackground(At(img, 150, 20)));
    EXPECT_TRUE(Near(At(img, 25, 110), Color(1, 0.5f, 0)));
    EXPECT_TRUE(IsBackground(At(img, 75, 110)));
    // at() throws if the tag produced no glyph, where an index would read past the end.
    ui::LaidGlyph coin = line->Layout().glyphs.at(0);
    Vector2 c = coin.box.center();
    // The glyph box is relative to the text's rect at (0, 160), so only y needs an offset.
    EXPECT_TRUE(Near(At(img, int(c.x), int(160 + c.y)), Color(1, 0.8f, 0)));
    // Comes last, as the text still refers to the sheet while frames are drawn.
    AssetDatabase::Clear();
}

TEST_F(GlRenderTest, ScreenshotIsTheLastFrame) {
    MakeCamera();
    MakeSun();
    MakeBox(Color(1, 0, 0));
    Draw();
    std::string path = TempDir() + "/frame.png";
    ASSERT_TRUE(Graphics::SaveScreenshot(path));
    int w = 0, h = 0, n = 0;
    // Asks for 3 channels, so each pixel is 3 bytes whatever the file holds; n receives the file's
    // own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // Row 120 times 320 plus column 160, times 3 bytes, is offset 115680.
    const unsigned char* centre = data + (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 3;
    EXPECT_GT(centre[0], 240);
    EXPECT_LT(centre[1], 20);
    // The loader returns the top row first, so the first pixel is the top left corner, here
    // background.
    const unsigned char* topLeft = data;
    EXPECT_NEAR(topLeft[2], int(kBackground.b * 255), 3);
    stbi_image_free(data);
}
