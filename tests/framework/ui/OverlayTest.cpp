/*
 * Drives the screen overlay through its static Show and Hide while the time scale is 0, with a
 * built-in panel, a fading one and a sliding one. The controller's Init picks or builds the panel
 * from the children of the root, so a test sets up its panel before that call. Callbacks, canvas
 * state and image values are then checked after a counted number of frames. The last test skips
 * Init to see what Show does with no panel.
 */
#include "UiFixture.hpp"
#include "engine/core/LayerMask.hpp"
#include "framework/ui/FadeOverlayPanel.hpp"
#include "framework/ui/Overlay.hpp"
#include "framework/ui/SwapOverlayPanel.hpp"
#include "framework/ui/UIController.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

struct OverlayTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        root = CanvasRoot();
        controller = root->AddComponent<UIController>();
        engine::Time::SetTimeScale(0);  // overlays run while the game is paused
    }
    GameObject* root = nullptr;
    UIController* controller = nullptr;
};

TEST_F(OverlayTest, ASceneWithoutPanelGetsABuiltOneAboveEveryCanvas) {
    controller->Init();
    engine::Transform* built = root->transform()->Find("[TEMP OVERLAY]");
    ASSERT_NE(built, nullptr);
    auto* canvas = built->GetComponent<Canvas>();
    EXPECT_TRUE(canvas->overrideSorting);
    // The order counts because overrideSorting is on. Without that a nested canvas would sort with
    // its parent, so renderOrder is checked as well.
    EXPECT_EQ(canvas->sortingOrder, 999);
    EXPECT_EQ(canvas->renderOrder(), 999);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(built->gameObject()->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_NE(built->GetComponent<GraphicRaycaster>(), nullptr);
    auto* image = built->Find("Overlay Image")->GetComponent<Image>();
    // The image takes raycasts even though it starts fully transparent, so it is the disabled
    // canvas that keeps it from blocking input while hidden.
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(image->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(RectOf(image)->anchorMax(), Vector2(1, 1));

    int shown = 0, hidden = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    EXPECT_TRUE(canvas->enabled());
    // 0.5 s is 30 frames. One more makes sure the end has been reached in spite of float rounding.
    Frames(31);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    Overlay::Hide(0.5f, [&] {
        ++hidden;
        EXPECT_FALSE(canvas->enabled());  // switched off before the caller hears of it
    });
    Frames(31);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);

    // DestroyImmediate runs the teardown inside the call, so the static panel can be checked on
    // the next line without running a frame.
    engine::DestroyImmediate(root);  // the controller takes its overlay with it
    EXPECT_EQ(Overlay::Panel(), nullptr);
}

TEST_F(OverlayTest, TheFirstPanelChildIsUsedWithItsLoadingObject) {
    GameObject* go = CreateUIObject("Fade Overlay", root->transform());
    auto* canvas = go->AddComponent<Canvas>();
    auto* panel = go->AddComponent<FadeOverlayPanel>();
    panel->showEasingType = Ease::Type::QuadIn;
    GameObject* loading = CreateUIObject("Loading", go->transform());
    panel->loadingObject = loading;
    // A later panel child is ignored, and the first one in child order is used.
    CreateUIObject("Second", root->transform())->AddComponent<FadeOverlayPanel>();
    controller->Init();

    EXPECT_EQ(Overlay::Panel(), panel);
    EXPECT_EQ(root->transform()->Find("[TEMP OVERLAY]"), nullptr);
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha, 0.0f);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(loading->activeSelf());

    // The third argument asks for the loading object, which Init had switched off. Hide has to
    // switch it off again.
    Overlay::Show(1.0f, {}, true);
    EXPECT_TRUE(loading->activeSelf());
    Frames(30);
    EXPECT_NEAR(panel->CanvasGroup()->alpha, 0.25f, 1e-3);  // QuadIn at half way
    // 61 frames in all, just past the 1 s fade, so Hide starts from a finished show.
    Frames(31);
    bool done = false;
    Overlay::Hide(0.2f, [&] { done = true; });
    Frames(13);
    EXPECT_TRUE(done);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(OverlayTest, TheSwapPanelSlidesItsImageThroughTheCentre) {
    GameObject* go = CreateUIObject("Swap Overlay", root->transform());
    go->AddComponent<Canvas>();
    auto* panel = go->AddComponent<SwapOverlayPanel>();
    auto* image = CreateUIObject("Image", go->transform())->AddComponent<RawImage>();
    panel->image = image;
    panel->size = {800, 1200};
    panel->center = {0, 0};
    controller->Init();

    Overlay::Show(0.5f);
    // The image starts one panel height above the centre: 0 + 1200. Show brings it down to 0,
    // passing 600 half way, and Hide carries on in the same direction to -1200 rather than going
    // back up.
    EXPECT_EQ(RectOf(image)->anchoredPosition(), Vector2(0, 1200));
    Frames(15);
    EXPECT_NEAR(RectOf(image)->anchoredPosition().y, 600, 1);
    Frames(16);
    EXPECT_EQ(RectOf(image)->anchoredPosition(), Vector2(0, 0));
    Overlay::Hide(0.5f);
    Frames(31);
    EXPECT_EQ(RectOf(image)->anchoredPosition(), Vector2(0, -1200));
}

TEST_F(OverlayTest, WithoutAPageControllerTheCallerIsNotLeftWaiting) {
    bool done = false;
    // The controller exists but Init has not run, so there is no panel to animate. Show then calls
    // back inside the call, with no frame run, so a caller waiting for the overlay can go on.
    Overlay::Show(0.3f, [&] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
