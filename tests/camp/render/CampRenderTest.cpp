// The camp and the warehouse screen drawn for real (Mesa under Xvfb), on a wide and a tall screen: the
// pixels where the bonfire, the figure, the camp's buttons, the cells and the preview model must be.
// With HOLDOUT_SHOT_DIR set, the pictures are also written there (docs/ keeps a set).
#include <cstdlib>
#include <string>

#include "CampSceneFixture.hpp"
#include "camp/scene/SkyToggleGroup.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "camp/shop/ShopUI.hpp"
#include "camp/supply/NewcomerRewardUI.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "camp/workshop/WorkshopUI.hpp"
#include "camp/ui/OrientationLayout.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Png.hpp"
#include "engine/gl/Window.hpp"
#include "raid/characters/PoseCharacter_Main.hpp"

namespace {

using engine::gl::Graphics;
using engine::gl::RgbaImage;

struct Size {
    int width, height;
    const char* name;
};
constexpr Size kSizes[] = {{1280, 720, ""}, {720, 1280, "-portrait"}};  // and the pictures' suffixes

// Pixels in a screen rect (bottom-left origin) for which `test(r, g, b)` holds.
template <class Test>
int Count(const RgbaImage& img, engine::Rect r, Test test) {
    // The rect is clamped to the picture, so the parts outside are left out and a rect wholly off
    // screen counts 0. The upper edges are exclusive.
    int n = 0;
    for (int y = std::max(0, int(r.yMin())); y < std::min(img.height, int(r.yMax())); ++y)
        for (int x = std::max(0, int(r.xMin())); x < std::min(img.width, int(r.xMax())); ++x) {
            const uint8_t* p = img.At(x, y);
            if (test(int(p[0]), int(p[1]), int(p[2]))) ++n;
        }
    return n;
}
// A square of side 2 * half: 30 gives 60 x 60, or 3600 pixels, of which the fire check wants more
// than 80.
engine::Rect Around(engine::Vector2 p, float half) { return {p.x - half, p.y - half, 2 * half, 2 * half}; }
// The colour tests use wide ranges rather than exact values, because light and blending shift what
// is drawn.
bool Fiery(int r, int g, int b) { return r > 200 && g > 90 && b < 90; }
bool Bluish(int r, int g, int b) { return b > 150 && b > r + 50 && b > g + 10; }
// Within 23 of (122, 90, 168) in each channel: red 99..145, green 67..113, blue 145..191.
bool Purple(int r, int g, int b) {
    return std::abs(r - 0x7A) < 24 && std::abs(g - 0x5A) < 24 && std::abs(b - 0xA8) < 24;
}
// The mean of r + g + b over the rect, from 0 to 765, or 0 if no pixel lies in it. Count() serves
// only to walk the pixels here; the test adds them up and its result is ignored.
int Brightness(const RgbaImage& img, engine::Rect r) {
    long sum = 0, n = 0;
    Count(img, r, [&](int cr, int cg, int cb) {
        sum += cr + cg + cb;
        ++n;
        return false;
    });
    return n ? int(sum / n) : 0;
}

// One hidden window serves all the tests, while the camp is built anew for each screen size. A
// test starts a dressed camp, draws it and then checks pixels or rects of the returned picture.
class CampRenderTest : public CampSceneTest {
protected:
    static void SetUpTestSuite() {
        engine::gl::WindowOptions o;
        // 1280 on both sides, so that the wide 1280 x 720 and the tall 720 x 1280 screen both fit
        // into the same window.
        o.width = 1280;
        o.height = 1280;
        o.hidden = true;
        opened_ = engine::gl::Window::Open(o) && Graphics::Start();
    }
    static void TearDownTestSuite() {
        // Graphics stops before the window closes, the reverse of the start, since it needs the
        // window's GL context.
        Graphics::Stop();
        engine::gl::Window::Close();
    }
    void SetUp() override {
        // The base is set up even when the test is then skipped, because gtest still calls
        // TearDown() after a skip.
        CampSceneTest::SetUp();
        if (!opened_) {
            // Where a display is required, a missing window fails the test instead of skipping it.
            // FAIL() returns, so the skip below isn't reached.
            if (std::getenv("HOLDOUT_REQUIRE_DISPLAY")) FAIL() << "no GL window on a display that should have one";
            GTEST_SKIP() << "no display: run through tests/engine/gl/under-xvfb.sh";
        }
    }
    void StartDressedCamp(const Size& size, bool newcomer = false) {
        // The size is set before the camp starts, so that the camp is laid out for this
        // orientation from its first frame.
        engine::Screen::SetSize(size.width, size.height);
        StartCamp();
        inventory->Cost = 1286400;
        inventory->CostumeItems = {Cell("战术护目镜"), Cell("迷彩服"), Cell("登山背包")};
        inventory->WeaponItems = {Cell("突击步枪", 1, 78), Cell("制式手枪", 1, 40), Cell("急救包", 2)};
        inventory->ArmorItems = {Cell("防暴头盔", 1, 55), Cell("警用防弹背心", 1, 90)};
        // Filled up with empty cells to 13, and the warehouse below to 18, so that the pictures
        // show free cells as well.
        inventory->BackpackItems = {Cell("5.56mm步枪弹", 120), Cell("9mm手枪弹", 45), Cell("绷带", 3),
                                    Cell("铜线", 2),           Cell("显卡"),          Cell("罐头食品", 3)};
        while (inventory->BackpackItems.size() < 13) inventory->BackpackItems.push_back(NewCell());
        inventory->SafeBoxItems = {Cell("金条"), NewCell()};
        inventory->CwarehouseItems = {Cell("霰弹枪", 1, 100), Cell("12号霰弹", 30),   Cell("古董怀表"),
                                      Cell("机械零件", 4),    Cell("废旧电池", 6),    Cell("破旧棒球帽"),
                                      Cell("战术背包"),       Cell("简易头盔", 1, 30)};
        while (inventory->CwarehouseItems.size() < 18) inventory->CwarehouseItems.push_back(NewCell());
        // The lists were replaced directly, so the events are raised by hand for the views to
        // redraw.
        inventory->OnRefreshEvent.Invoke(true);
        inventory->OnCostEvent.Invoke();
        // The first run's newcomer popup is drawn on its own.
        if (auto* popup = engine::FindObjectOfType<NewcomerRewardUI>(); popup && !newcomer)
            popup->gameObject()->SetActive(false);
    }
    RgbaImage Draw(const std::string& shot, int frames = 3) {
        // Frames have to run before the pixels are read, or the picture would lack the latest
        // changes.
        engine::Loop::RunFrames(frames);
        RgbaImage img = Graphics::ReadPixels();
        if (const char* dir = std::getenv("HOLDOUT_SHOT_DIR"))
            engine::gl::WritePng(std::string(dir) + "/" + shot + ".png", img);
        return img;
    }
    static void Sky(bool day) {
        SkyToggleGroup* toggles = engine::FindObjectOfType<SkyToggleGroup>();
        (day ? toggles->Toggle_Day : toggles->Toggle_Night)->SetIsOn(true);
    }
    // Drops the depth and keeps the pixel position, in the same bottom-left coordinates that
    // Count() expects.
    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::Rect RectOnScreen(const engine::Component* c) { return engine::ui::RectOf(c)->worldRect(); }

    // The content frames of the open camp screens.
    static std::vector<engine::ui::RectTransform*> OpenFrames() {
        // Frames of closed screens are inactive in the hierarchy, so all four screens can be asked
        // without knowing which one is open.
        std::vector<engine::ui::RectTransform*> out;
        for (const auto* frames : {&SelectMapUI::Instance()->Frames, &ShopUI::Instance()->Frames,
                                   &WorkshopUI::Instance()->Frames, &SupplyAdUI::Instance()->Frames})
            for (const auto& frame : *frames)
                if (frame && frame->activeInHierarchy()) out.push_back(engine::ui::RectOf(frame.get()));
        return out;
    }

    static bool opened_;
};

bool CampRenderTest::opened_ = false;

TEST_F(CampRenderTest, TheCampShowsTheFireTheFigureAndItsButtonsByDayAndByNight) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.width > size.height ? "wide" : "tall");
        // gtest has already run SetUp() once, so each round first tears down the camp before it
        // and builds a fresh one. The last is torn down by gtest.
        TearDown();
        SetUp();
        StartDressedCamp(size);
        Sky(true);
        RgbaImage day = Draw(std::string("camp") + size.name);
        ASSERT_EQ(day.width, size.width);
        ASSERT_EQ(day.height, size.height);
        // The places are projected from the scene's own objects, as the fire and the figure stand
        // elsewhere on a tall screen than on a wide one.
        const engine::Vector2 fire = OnScreen(MainSceneManager::Instance()->BonfireLight->transform()->position());
        EXPECT_GT(Count(day, Around(fire, 30), Fiery), 80);
        // One unit above the figure's origin, to aim at the body.
        const engine::Vector2 figure =
            OnScreen(PoseCharacter_Main::Instance()->transform()->position() + engine::Vector3(0, 1, 0));
        EXPECT_GT(Count(day, Around(figure, 30), Bluish), 40) << "the figure stands where the layout puts it";
        engine::ui::Button* warehouse = CampMenu::Instance()->Button(CampMenu::WarehouseButton);
        EXPECT_GT(Count(day, RectOnScreen(warehouse), Purple), 200) << "the warehouse button's icon";
        // The band from 30 to 70 percent of the height: rows 216 to 504 of 720, or 384 to 896 of
        // 1280.
        const engine::Rect sky{0, float(size.height) * 0.3f, float(size.width), float(size.height) * 0.4f};

        Sky(false);
        RgbaImage night = Draw(std::string("camp-night") + size.name, 10);
        // The same band must lose more than a third of its brightness: a day mean of 300 asks for
        // a night mean below 200.
        EXPECT_LT(Brightness(night, sky), Brightness(day, sky) * 2 / 3);
        EXPECT_GT(Count(night, Around(fire, 30), Fiery), 80) << "the fire still burns";
    }
}

TEST_F(CampRenderTest, TheWarehouseShowsItsCellsAndThePreviewModel) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.width > size.height ? "wide" : "tall");
        TearDown();
        SetUp();
        StartDressedCamp(size);
        CampMenu::Instance()->Button(CampMenu::WarehouseButton)->Press();
        RunFor(0.3f);
        RgbaImage img = Draw(std::string("warehouse") + size.name);
        // The preview model: the camera's picture shows the blue body.
        const engine::Rect preview = RectOnScreen(screen->CostumeItems[0]->transform()->parent()->Find("PoseView"));
        // At least a twentieth of the view must be blue, so a 200 x 300 view needs more than 3000
        // such pixels. The share keeps the check fair for both layouts.
        EXPECT_GT(Count(img, preview, Bluish), int(preview.width * preview.height / 20));
        // Every list frame lies on screen, in the place its orientation gives it.
        for (const auto& frame : screen->Frames) {
            // One pixel of slack allows for rounding in the layout.
            const engine::Rect r = engine::ui::RectOf(frame.get())->worldRect();
            EXPECT_GE(r.xMin(), -1.0f);
            EXPECT_LE(r.xMax(), float(size.width) + 1.0f);
            EXPECT_GE(r.yMin(), -1.0f);
        }
        // A stack's quantity and a gun's bar are drawn in their cells.
        CwarehouseInventory_Item* gun = screen->CwarehouseItems[0].get();
        EXPECT_GT(Count(img, RectOnScreen(gun->HealthSlider.get()), [](int r, int g, int b) { return g > r + 40; }),
                  20);
        EXPECT_EQ(OrientationLayout::IsWide(), size.width > size.height);
    }
}

TEST_F(CampRenderTest, TheCampScreensLayTheirFramesOnScreenBothWays) {
    struct Shot {
        const char* name;
        const char* button;
    };
    const Shot shots[] = {{"selectmap", CampMenu::MapButton},
                          {"shop", CampMenu::ShopButton},
                          {"workshop", CampMenu::WorkshopButton},
                          {"supply", CampMenu::SupplyButton}};
    for (const Size& size : kSizes) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.name) + size.name);
            // A new camp for each screen, so that OpenFrames() finds the frames of this one alone.
            TearDown();
            SetUp();
            StartDressedCamp(size);
            CampMenu::Instance()->Button(shot.button)->Press();
            RunFor(0.3f);
            // The picture itself isn't examined. The call runs the frames that settle the layout
            // and writes the shot if asked to.
            Draw(std::string(shot.name) + size.name);
            const engine::Rect screenRect{0, 0, float(size.width), float(size.height)};
            for (engine::ui::RectTransform* frame : OpenFrames()) {
                const engine::Rect r = frame->worldRect();
                EXPECT_GE(r.xMin(), -1.0f) << frame->name();
                EXPECT_LE(r.xMax(), screenRect.width + 1.0f) << frame->name();
                EXPECT_GE(r.yMin(), -1.0f) << frame->name();
                EXPECT_LE(r.yMax(), screenRect.height + 1.0f) << frame->name();
            }
        }
    }
}

TEST_F(CampRenderTest, TheNewcomerPopupAndTheWorkshopBoxAreDrawn) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.width > size.height ? "wide" : "tall");
        TearDown();
        SetUp();
        StartDressedCamp(size, true);
        RunFor(0.3f);
        Draw(std::string("newcomer") + size.name);
        // The popup has been drawn and is put away, so that it can't cover the workshop in the
        // next picture.
        engine::FindObjectOfType<NewcomerRewardUI>()->gameObject()->SetActive(false);
        WorkshopUI* workshop = WorkshopUI::Instance();
        workshop->Open();
        RunFor(0.3f);
        // The box's picture: its dark grey body on the bench.
        RgbaImage img = Draw("workshop-box" + std::string(size.name));
        const engine::Rect picture = RectOnScreen(workshop->OutIcon->transform()->parent());
        EXPECT_GT(Count(img, picture, [](int r, int g, int b) { return b > r + 10 && b < 160 && g > 60; }),
                  int(picture.width * picture.height / 30));

        // Mid-craft: the box has opened and the result fades in over it.
        for (int i = 0; i < 3; ++i) {
            // Cells 9 to 11 are free, as the dressed camp fills only the first eight. The event
            // must come before the click, or the screen's cell would still be empty when picked.
            inventory->CwarehouseItems[size_t(9 + i)] = Cell("螺丝钉", 20);
            inventory->RaiseContainerEvent(InventoryManager::CwarehouseCode);
            workshop->CwarehouseItems[size_t(9 + i)]->OnClick();
        }
        workshop->合成();
        RunFor(1.9f);
        RgbaImage craft = Draw("workshop-craft" + std::string(size.name));
        const engine::Rect result = RectOnScreen(workshop->OutIcon_QualityColor.get());
        // The quality is rolled and its colour not known beforehand, so any pixel counts whose
        // neighbouring channels differ by more than 40. Greys such as the box's have channels
        // close together and don't match.
        EXPECT_GT(Count(craft, result, [](int r, int g, int b) { return std::abs(r - g) > 40 || std::abs(g - b) > 40; }),
                  int(result.width * result.height / 4))
            << "the result's quality colour behind its icon";
    }
}

}  // namespace
