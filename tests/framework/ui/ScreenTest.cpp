/*
 * Checks how the UI adapts to the screen and how it passes on input: the phone or tablet choice,
 * physical size, safe area anchors and simulated events. The screen is faked through static
 * setters, so a test sets the size and insets first and then runs Init, Refresh or a frame to have
 * them taken up. The safe area tests use a 1000 x 2000 screen, where insets turn into round anchor
 * fractions. The event tests need an EventSystem and a button, which their fixture provides.
 */
#include <cmath>

#include "UiFixture.hpp"
#include "engine/render/Camera.hpp"
#include "framework/ui/NotchSaveArea.hpp"
#include "framework/ui/UIController.hpp"
#include "framework/core/UIExtensions.hpp"
#include "framework/ui/UIUtils.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Screen;
using engine::Vector2;
using namespace engine::ui;

namespace {

struct ScreenTest : UiTest {};

TEST_F(ScreenTest, NineBySixteenIsAPhoneAndAnythingWiderATablet) {
    struct Row {
        int width, height;
        bool tablet;
    };
    // The limit is 9 / 16 = 0.5625. 1080 / 1920 equals it and still counts as a phone, while 1081
    // / 1920 = 0.5630 is already a tablet, so one pixel more tips the choice.
    for (Row row : {Row{1080, 1920, false}, Row{1081, 1920, true}, Row{720, 1600, false}, Row{1536, 2048, true}}) {
        Screen::SetSize(row.width, row.height);
        auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->SetTag("MainCamera");
        GameObject* root = UiTest::CanvasRoot();
        root->AddComponent<UIController>()->Init();
        auto* scaler = root->GetComponent<CanvasScaler>();
        UIUtils::MatchSize(scaler);

        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        EXPECT_EQ(UIController::IsTablet(), row.tablet);
        EXPECT_EQ(UIUtils::IsWideScreen(camera), row.tablet);
        // A match of 1 scales the canvas by the screen height and 0 by its width, so tablets
        // follow the height and phones the width.
        EXPECT_EQ(scaler->matchWidthOrHeight, row.tablet ? 1.0f : 0.0f);
        // Both objects go at once, as no frame runs between rows. Otherwise the next row would
        // find the previous camera and controller still there.
        engine::DestroyImmediate(camera->gameObject());
        engine::DestroyImmediate(root);
    }
}

TEST_F(ScreenTest, MeasuresTheDeviceFromPixelsAndDpi) {
    Screen::SetSize(960, 1280);  // 10 x 13.33 inches at 96 dpi
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // The diagonal comes to about 16.67 inches, the root of 100 + 177.78. The camera overload must
    // agree while the camera covers the full screen.
    EXPECT_NEAR(UIUtils::GetDeviceDiagonalSizeInInches(), std::hypot(10.0f, 1280.0f / 96.0f), 1e-4);
    EXPECT_NEAR(UIUtils::GetDeviceDiagonalSizeInInches(camera), UIUtils::GetDeviceDiagonalSizeInInches(), 1e-4);
    EXPECT_NEAR(UIUtils::GetAspectRatio(camera), 1280.0f / 960.0f, 1e-5);
    camera->rect = engine::Rect{0, 0, 1, 0.5f};  // 960 x 640: the longer side over the shorter
    EXPECT_NEAR(UIUtils::GetAspectRatio(camera), 1.5f, 1e-5);
}

struct SafeAreaTest : UiTest {
    RectTransform* Panel(const char* name) {
        GameObject* go = CreateUIObject(name, root->transform());
        return RectOf(go);
    }
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(1000, 2000);
        // The insets run left, bottom, right, top: 100 pixels below and 200 on top.
        Screen::SetSafeAreaInsets(0, 100, 0, 200);  // a notch on top, a gesture bar below
        root = CanvasRoot();
    }
    GameObject* root = nullptr;
};

TEST_F(SafeAreaTest, PanelsAreAnchoredToTheSafeArea) {
    struct Row {
        bool conformX, conformY;
        Vector2 min, max;
    };
    // Bottom 100 / 2000 gives the lower anchor 0.05 and top 200 / 2000 gives the upper anchor 1 -
    // 0.1 = 0.9. With conformY off the panel spans the full height. The side insets are 0, so x
    // runs from 0 to 1 in both rows.
    for (Row row : {Row{true, true, {0, 0.05f}, {1, 0.9f}}, Row{true, false, {0, 0}, {1, 1}}}) {
        // Registration and refresh are static and so shared between instances. Reset keeps the
        // first row's panel and settings out of the second.
        NotchSaveArea::Reset();
        NotchSaveArea area;
        area.conformX = row.conformX;
        area.conformY = row.conformY;
        RectTransform* panel = Panel("Safe");
        area.safePanels.emplace_back(panel);
        area.Init();
        EXPECT_EQ(panel->anchorMin(), row.min);
        EXPECT_EQ(panel->anchorMax(), row.max);
    }
}

TEST_F(SafeAreaTest, RefreshFollowsTheScreenAndDropsDestroyedPanels) {
    NotchSaveArea area;
    area.Init();
    RectTransform* kept = Panel("Kept");
    RectTransform* gone = Panel("Gone");
    // Registering applies the current safe area straight away, without waiting for a Refresh.
    NotchSaveArea::RegisterRectTransform(kept);
    NotchSaveArea::RegisterRectTransform(gone);
    EXPECT_EQ(gone->anchorMax(), Vector2(1, 0.9f));
    engine::DestroyImmediate(gone->gameObject());

    // The anchors are moved by hand as a marker: had Refresh written them again, the 0.5 would be
    // gone.
    kept->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    NotchSaveArea::Refresh();  // nothing changed: left alone
    EXPECT_EQ(kept->anchorMin(), Vector2(0.5f));

    Screen::SetSize(2000, 1000);  // turned sideways, notch on the left
    Screen::SetSafeAreaInsets(100, 0, 0, 0);
    // The screen has changed, so the anchors are written anew: 100 / 2000 = 0.05 on the left. The
    // destroyed panel is still to be passed over here without being touched.
    NotchSaveArea::Refresh();
    EXPECT_EQ(kept->anchorMin(), Vector2(0.05f, 0));
    EXPECT_EQ(kept->anchorMax(), Vector2(1, 1));
}

TEST_F(SafeAreaTest, ThePageControllerKeepsItsPanelsInsideWhenTheScreenChanges) {
    auto* controller = root->AddComponent<UIController>();
    RectTransform* panel = Panel("Safe");
    // The panel is listed before Init, which registers it along with the controller's own area.
    controller->notchSaveArea.safePanels.emplace_back(panel);
    controller->Init();
    controller->InitPages();
    EXPECT_EQ(panel->anchorMax(), Vector2(1, 0.9f));
    Screen::SetSafeAreaInsets(0, 0, 0, 0);
    // Nothing calls Refresh here. The running controller has to notice the new insets by itself
    // within one frame.
    Frames(1);
    EXPECT_EQ(panel->anchorMax(), Vector2(1, 1));
}

struct EventsTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* go = CreateUIObject("Button", CanvasRoot()->transform());
        go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        // Counts real click events, so selecting the button does not show up as a click.
        button->onClick.Add([this] { ++clicks; });
    }
    EventSystem* events = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventsTest, ClickButtonSelectsClicksNextFrameAndDeselectsLater) {
    engine::Time::SetTimeScale(0.5f);
    // Selection happens inside the call, the click one frame later, and the deselection after a
    // further wait in scaled time.
    UIExtensions::ClickButton(button);
    EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
    EXPECT_EQ(clicks, 0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // 23 frames in all, one short of the 24. The two after that take it just past the end.
    Frames(22);  // 0.2 s of scaled time at half speed takes 24 frames
    EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
    Frames(2);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, AddedEventsReceiveThePointerData) {
    std::vector<Vector2> downs;
    UIExtensions::AddEvent(button, EventTriggerType::PointerDown,
                           [&](PointerEventData& d) { downs.push_back(d.position); });
    // The component and the game object overloads lead to the same EventTrigger, so a second
    // handler adds to the first instead of adding another component.
    UIExtensions::AddEvent(button->gameObject(), EventTriggerType::PointerDown,
                           [&](PointerEventData& d) { downs.push_back(d.position * 2.0f); });
    EXPECT_EQ(button->GetComponents<EventTrigger>().size(), 1u);
    PointerEventData data;
    data.position = {3, 4};
    // Calls the handler directly, with no raycast or EventSystem. Both handlers run in the order
    // they were added: (3, 4) first, then its double (6, 8).
    ExecuteEvents::Execute<IPointerDownHandler>(button->gameObject(), data, &IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(downs, (std::vector<Vector2>{{3, 4}, {6, 8}}));
}

}  // namespace
