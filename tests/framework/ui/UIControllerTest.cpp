/*
 * Runs the page controller through registration, showing, hiding, popups and world-to-screen
 * placement. Pages are added as children of the root canvas, and Start then registers and
 * initialises them. ShowPage and HidePage start a page's animation, and the page reports its end
 * through OnPageOpened or OnPageClosed, which raises the events and callbacks. Most tests use a
 * page that reports on demand, so an end can come late, twice or out of order. The open and close
 * events are collected as strings in the fixture.
 */
#include <string>
#include <typeindex>
#include <vector>

#include "UiFixture.hpp"
#include "engine/render/Camera.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "framework/ui/IPopupWindow.hpp"
#include "framework/ui/UIController.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;

namespace {

// A page whose animations end when the test says so.
class ManualPage : public UIPage {
public:
    // The three counters show how often the controller asked for something. Nothing here reports
    // an end, so a page stays in mid animation until a test calls FinishShow or FinishHide.
    void Init() override { ++inits; }
    void PlayShowAnimation() override { ++shows; }
    void PlayHideAnimation() override { ++hides; }
    // Does what a real page does when its animation ends. It may be called at a wrong moment on
    // purpose, as the controller has to sort out stale reports.
    void FinishShow() { UIController::OnPageOpened(this); }
    void FinishHide() { UIController::OnPageClosed(this); }
    int inits = 0, shows = 0, hides = 0;
};
// The controller finds pages by class, so these subclasses need no code of their own: they give
// the same behaviour separate keys.
class MenuPage : public ManualPage {};
class ShopPage : public ManualPage {};
// Not put on the canvas by any test, so looking it up must fail.
class NeverAddedPage : public ManualPage {};

// A page that fades its canvas group in and out over 0.2 s of unscaled time, as game pages do.
class FadePage : public UIPage {
public:
    // The animations use this group without a check, so Init has to run before the first show.
    void Init() override { group = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>(); }
    void PlayShowAnimation() override {
        group->alpha = 0;
        // The report to the controller hangs on the end of the tween. Without it the page would be
        // visible but its open event would not be raised.
        UITweenCases::DOFade(group.get(), 1, 0.2f, 0, true)->OnComplete([this] { UIController::OnPageOpened(this); });
    }
    void PlayHideAnimation() override {
        UITweenCases::DOFade(group.get(), 0, 0.2f, 0, true)->OnComplete([this] { UIController::OnPageClosed(this); });
    }
    engine::Ref<engine::ui::CanvasGroup> group;
};

struct Popup : engine::Component, IPopupWindow {
    // Fixed at true, even after a close. What the tests see of closing therefore comes from the
    // calls to the controller and not from the popup.
    bool IsOpened() const override { return true; }
};

struct PagesTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        root = CanvasRoot();
        controller = root->AddComponent<UIController>();
        // The listeners are in place before any page exists, so no event of a test is missed.
        UIController::PageOpened().Add(
            [this](UIPage* p, std::type_index t) { events.push_back("open " + Name(p, t)); });
        UIController::PageClosed().Add(
            [this](UIPage* p, std::type_index t) { events.push_back("close " + Name(p, t)); });
    }
    // Makes a direct child of the root with the canvas and raycaster that the controller switches.
    // Call it before Start, or the page is not there to be registered.
    template <class T>
    T* AddPage(const char* name) {
        GameObject* go = engine::ui::CreateUIObject(name, root->transform());
        go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::GraphicRaycaster>();
        return go->AddComponent<T>();
    }
    void Start() {
        // Init comes before InitPages, and tests that use pages go through both before the first
        // show.
        controller->Init();
        controller->InitPages();
    }
    static std::string Name(UIPage* p, std::type_index t) {
        // The event carries the page and its class separately. If the class is not the page's
        // actual one, the suffix makes the string comparison in the test fail.
        return p->DefaultName() + (t == typeid(*p) ? "" : " (wrong class)");
    }
    // Canvas and raycaster are read apart because a page that is being hidden still draws but
    // takes no input.
    static bool CanvasOn(UIPage* p) { return p->Canvas()->enabled(); }
    static bool RaycasterOn(UIPage* p) { return p->GraphicRaycaster()->enabled(); }

    GameObject* root = nullptr;
    UIController* controller = nullptr;
    std::vector<std::string> events;
};

TEST_F(PagesTest, RegistersDirectChildPagesByClassAndStartsThemHidden) {
    auto* menu = AddPage<MenuPage>("Menu");
    auto* shop = AddPage<ShopPage>("Shop");
    // A second page of a class that is already taken: the first keeps its place, and this one is
    // logged and not initialised.
    auto* twin = AddPage<MenuPage>("Menu twin");
    engine::ui::CreateUIObject("Decoration", root->transform());
    // Moved below another page, so it is no longer a direct child of the root and must not be
    // registered. The Shop message would otherwise appear as well.
    AddPage<ShopPage>("Nested")->transform()->SetParent(menu->transform());
    Start();

    EXPECT_EQ(UIController::Pages(), (std::vector<UIPage*>{menu, shop}));
    EXPECT_EQ(UIController::GetPage<MenuPage>(), menu);
    EXPECT_TRUE(
        Log::Contains("[UI Controller] Page MenuPage is already added to the UIController. Please remove the "
                      "duplicate object to resolve this issue.",
                      engine::LogLevel::Error));
    EXPECT_EQ(twin->inits, 0);
    for (ManualPage* p : {static_cast<ManualPage*>(menu), static_cast<ManualPage*>(shop)}) {
        EXPECT_EQ(p->inits, 1);
        EXPECT_FALSE(p->IsPageDisplayed());
        EXPECT_FALSE(CanvasOn(p));
    }
    EXPECT_EQ(UIController::uiController(), controller);
    EXPECT_EQ(UIController::MainCanvas(), root->GetComponent<engine::ui::Canvas>());
}

TEST_F(PagesTest, ShowAndHideGoThroughTheAnimationsAndRaiseTheEvents) {
    auto* menu = AddPage<MenuPage>("Menu");
    Start();
    int closedCalls = 0;

    UIController::ShowPage<MenuPage>();
    EXPECT_TRUE(UIController::IsDisplayed<MenuPage>());
    EXPECT_TRUE(CanvasOn(menu));
    EXPECT_TRUE(RaycasterOn(menu));
    // The page counts as displayed from the start of the show, but the event waits for the end of
    // the animation.
    EXPECT_TRUE(events.empty());
    UIController::ShowPage<MenuPage>();  // displayed already
    EXPECT_EQ(menu->shows, 1);
    menu->FinishShow();
    EXPECT_EQ(events, (std::vector<std::string>{"open Menu"}));

    UIController::HidePage<MenuPage>([&] { ++closedCalls; });
    EXPECT_TRUE(UIController::IsDisplayed<MenuPage>());  // until the hide animation ends
    EXPECT_TRUE(CanvasOn(menu));
    // Input is cut off as soon as the hide starts, so a fading page cannot be clicked, while the
    // canvas stays on to draw the animation.
    EXPECT_FALSE(RaycasterOn(menu));
    EXPECT_EQ(closedCalls, 0);
    menu->FinishHide();
    EXPECT_FALSE(UIController::IsDisplayed<MenuPage>());
    EXPECT_FALSE(CanvasOn(menu));
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"open Menu", "close Menu"}));

    // Hiding a hidden page calls back at once and raises nothing.
    UIController::HidePage<MenuPage>([&] { ++closedCalls; });
    EXPECT_EQ(closedCalls, 2);
    EXPECT_EQ(menu->hides, 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PagesTest, EachPageKeepsItsOwnHideCallback) {
    auto* menu = AddPage<MenuPage>("Menu");
    auto* shop = AddPage<ShopPage>("Shop");
    Start();
    UIController::ShowPage<MenuPage>();
    UIController::ShowPage<ShopPage>();
    std::vector<std::string> calls;

    UIController::HidePage<MenuPage>([&] { calls.push_back("menu"); });
    UIController::HidePage<ShopPage>([&] { calls.push_back("shop"); });
    // The page is already on its way out, so no second animation starts. The callback is added to
    // the one waiting, and both run in the order they were given.
    UIController::HidePage<ShopPage>([&] { calls.push_back("shop again"); });  // joins the running hide
    EXPECT_EQ(shop->hides, 1);
    // Shop was hidden second but ends first. Its end must release its own callbacks and leave
    // Menu's waiting.
    shop->FinishHide();
    EXPECT_EQ(calls, (std::vector<std::string>{"shop", "shop again"}));
    menu->FinishHide();
    EXPECT_EQ(calls, (std::vector<std::string>{"shop", "shop again", "menu"}));
    shop->FinishHide();  // a second report of the same end changes nothing
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PagesTest, ShowingAPageThatIsStillHidingEndsWithItShown) {
    auto* menu = AddPage<MenuPage>("Menu");
    Start();
    UIController::ShowPage<MenuPage>();
    menu->FinishShow();
    bool closedCalled = false;
    UIController::HidePage<MenuPage>([&] { closedCalled = true; });

    // Showing again overrides the hide: the show animation starts anew and input comes back at
    // once.
    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu->shows, 2);
    EXPECT_TRUE(RaycasterOn(menu));
    // This report belongs to a hide that was called off. Taken at face value it would switch off a
    // page that has just been shown again.
    menu->FinishHide();  // the old hide animation ends late
    menu->FinishShow();
    EXPECT_TRUE(UIController::IsDisplayed<MenuPage>());
    EXPECT_TRUE(CanvasOn(menu));
    // The callback of the cancelled hide is dropped, not kept for a later one. The page opened
    // twice and closed not once.
    EXPECT_FALSE(closedCalled);
    EXPECT_EQ(events, (std::vector<std::string>{"open Menu", "open Menu"}));
}

TEST_F(PagesTest, AShowOvertakenByAHideOpensNothing) {
    auto* menu = AddPage<MenuPage>("Menu");
    Start();
    UIController::ShowPage<MenuPage>();
    UIController::HidePage<MenuPage>();
    menu->FinishHide();
    // The show ends after the page has already closed. Its report is ignored, so there is a close
    // event without an open one.
    menu->FinishShow();
    EXPECT_FALSE(UIController::IsDisplayed<MenuPage>());
    EXPECT_EQ(events, (std::vector<std::string>{"close Menu"}));
}

TEST_F(PagesTest, TweenedPagesOpenAndCloseWhilePaused) {
    auto* page = AddPage<FadePage>("Fade");
    Start();
    engine::Time::SetTimeScale(0);
    bool closed = false;
    UIController::ShowPage<FadePage>();
    // 15 frames are 0.25 s, enough for the 0.2 s fade. The tween runs in unscaled time and so ends
    // although the game is paused.
    Frames(15);
    EXPECT_EQ(events, (std::vector<std::string>{"open Fade"}));
    EXPECT_FLOAT_EQ(page->group->alpha, 1.0f);
    UIController::HidePage<FadePage>([&] { closed = true; });
    Frames(15);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(CanvasOn(page));
}

TEST_F(PagesTest, UnregisteredPageClassesAreLoggedAndIgnored) {
    AddPage<MenuPage>("Menu");
    Start();
    bool closed = false;
    UIController::ShowPage<NeverAddedPage>();
    // The callback still runs for an unknown page, so a caller that waits for the close is not
    // stuck.
    UIController::HidePage<NeverAddedPage>([&] { closed = true; });
    UIController::DisablePage<NeverAddedPage>();
    EXPECT_EQ(UIController::GetPage<NeverAddedPage>(), nullptr);
    EXPECT_FALSE(UIController::IsDisplayed<NeverAddedPage>());
    EXPECT_TRUE(closed);
    // Five calls name the missing class but four lines are expected, so not every lookup logs. A
    // message added to a silent one breaks this count.
    EXPECT_EQ(Log::Count("[UI Controller] Page NeverAddedPage isn't registered in the UIController."), 4);
    EXPECT_TRUE(events.empty());
}

TEST_F(PagesTest, DisableAndResetSwitchPagesOffWithoutEvents) {
    auto* menu = AddPage<MenuPage>("Menu");
    auto* shop = AddPage<ShopPage>("Shop");
    Start();
    UIController::ShowPage<MenuPage>();
    // The overload that takes the page itself, for callers that hold a pointer and not the class.
    UIController::ShowPage(static_cast<UIPage*>(shop));
    bool closed = false;
    UIController::HidePage<MenuPage>([&] { closed = true; });

    // Disabling cuts a running hide short and throws its callback away, so the late report on the
    // next line has nothing left to call.
    UIController::DisablePage<MenuPage>();
    menu->FinishHide();
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_FALSE(closed);
    // Switches off what is still displayed, here Shop, whose show animation had not even ended.
    UIController::ResetPages();
    EXPECT_FALSE(shop->IsPageDisplayed());
    EXPECT_FALSE(CanvasOn(shop));
    EXPECT_TRUE(events.empty());
}

TEST_F(PagesTest, PopupsAreTrackedOnceEach) {
    Start();
    auto* a = GameObject::Create("A")->AddComponent<Popup>();
    auto* b = GameObject::Create("B")->AddComponent<Popup>();
    std::vector<std::pair<IPopupWindow*, bool>> seen;
    // Both events pass the popup and a flag, which is true when it opens and false when it closes.
    // One list takes both and so keeps their order.
    UIController::PopupOpened().Add([&](IPopupWindow* w, bool s) { seen.emplace_back(w, s); });
    UIController::PopupClosed().Add([&](IPopupWindow* w, bool s) { seen.emplace_back(w, s); });

    UIController::OnPopupWindowOpened(a);
    // Opening a popup twice or closing it twice raises a single event, so five calls leave three
    // entries. Popup b is still open at this point.
    UIController::OnPopupWindowOpened(a);
    UIController::OnPopupWindowOpened(b);
    UIController::OnPopupWindowClosed(a);
    UIController::OnPopupWindowClosed(a);
    EXPECT_EQ(seen, (std::vector<std::pair<IPopupWindow*, bool>>{{a, true}, {b, true}, {a, false}}));
    EXPECT_TRUE(UIController::IsPopupOpened());

    engine::DestroyImmediate(b->gameObject());  // a popup destroyed without closing does not stay open
    EXPECT_FALSE(UIController::IsPopupOpened());
}

TEST_F(PagesTest, FixesWorldPointsToTheScreenAtLeastOneUnitInFront) {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // Tagged before Start, so the main camera can be found when the controller initialises.
    camera->gameObject()->SetTag("MainCamera");
    Start();
    GameObject* target = GameObject::Create("Target");

    target->transform()->SetPosition({0, 0, 10});
    engine::Vector3 ahead = UIController::FixUIElementToWorld(target->transform(), {0, 0, 0});
    // A target straight ahead lands in the middle of the screen at (400, 300), with its distance
    // of 10 as z.
    EXPECT_NEAR(ahead.x, 400, 1e-3);
    EXPECT_NEAR(ahead.y, 300, 1e-3);
    EXPECT_NEAR(ahead.z, 10, 1e-4);

    // Behind the camera, 2 units up: placed one unit in front, 2 units up.
    target->transform()->SetPosition({0, 0, -5});
    // The depth of -5 is raised to 1 while the offset of 2 upwards is kept, giving the world point
    // (0, 2, 1). Projecting the real point behind the camera would mirror its position on the
    // screen.
    engine::Vector3 behind = UIController::FixUIElementToWorld(target->transform(), {0, 2, 0});
    EXPECT_NEAR(behind.z, 1, 1e-4);
    EXPECT_EQ(behind, camera->WorldToScreenPoint({0, 2, 1}));
}

}  // namespace
