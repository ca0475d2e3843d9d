/*
 * Drives the UI event system with injected mouse, touch and wheel input and checks which objects
 * are told about it, and in what order. A test builds boxes on the fixture's canvas, injects an
 * input, then runs a frame so that it is dispatched before the next one. Recorder components log
 * the callbacks as words, while the scroll tests read the content's anchored position instead.
 * Positions are in pixels with y pointing up, so scrolling content upwards raises its y.
 */
#include "UITestSupport.hpp"

using namespace uitest;

class PointerTest : public UITest {};

TEST_F(PointerTest, ClickEnterAndExitWithTheMouse) {
    Image* img = ImageBox("Target", {100, 100}, {100, 100});
    auto* rec = img->gameObject()->AddComponent<Recorder>();
    Input::InjectMouseMove({150, 150});
    Loop::Frame();
    Click({150, 150});
    Input::InjectMouseMove({500, 500});
    Loop::Frame();
    // The mouse outlives its click, so the exit comes from the later move to (500, 500), outside
    // the box at 100..200.
    EXPECT_EQ(rec->Joined(), "enter down up click exit");
}

TEST_F(PointerTest, ReleaseElsewhereIsNoClickAndThePressedObjectKeepsThePointer) {
    Image* a = ImageBox("A", {0, 0}, {100, 100});
    Image* b = ImageBox("B", {200, 0}, {100, 100});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rb = b->gameObject()->AddComponent<Recorder>();
    Input::InjectTouchDown(0, {50, 50});
    Loop::Frame();
    // Steps through x = 60, 90, 120, 150, 180, 210 and 240 at one move per frame, so the finger
    // leaves A after 90 and is over B from 210.
    for (float x = 60; x <= 250; x += 30) {
        Input::InjectTouchMove(0, {x, 50});
        Loop::Frame();
    }
    Input::InjectTouchUp(0, {250, 50});
    Loop::Frame();
    // A drags the whole way, B only sees the finger pass over.
    EXPECT_EQ(ra->log.front(), "enter");
    // A substring is enough here because the number of drag entries depends on the number of
    // steps, not on the rule under test.
    EXPECT_NE(ra->Joined().find("down begin drag"), std::string::npos);
    EXPECT_EQ(ra->log.back(), "end");
    EXPECT_EQ(ra->Joined().find("click"), std::string::npos);
    // B gets its exit from the finger lifting at x = 250, still inside it. It sees no down or up,
    // since the press belongs to A.
    EXPECT_EQ(rb->Joined(), "enter exit");
}

TEST_F(PointerTest, ShortMovesStayClicksPastTheThresholdTheyDrag) {
    Image* img = ImageBox("Target", {0, 0}, {300, 300});
    auto* rec = img->gameObject()->AddComponent<Recorder>();
    // Set explicitly so the two moves fall on either side of it: (6, 6) is about 8.5 long and
    // stays a press, while (0, 11) is past 10 and drags.
    events->pixelDragThreshold = 10;
    Input::InjectTouchDown(1, {100, 100});
    Loop::Frame();
    Input::InjectTouchMove(1, {106, 106});  // 8.5 px
    Loop::Frame();
    Input::InjectTouchUp(1, {106, 106});
    Loop::Frame();
    // A touch pointer ends when the finger lifts, so the exit follows with no further move, unlike
    // with the mouse.
    EXPECT_EQ(rec->Joined(), "enter down up click exit");
    rec->log.clear();
    Input::InjectTouchDown(1, {100, 100});
    Loop::Frame();
    Input::InjectTouchMove(1, {100, 111});
    Loop::Frame();
    Input::InjectTouchUp(1, {100, 111});
    Loop::Frame();
    // Press and drag are the same object, so the click still counts.
    EXPECT_EQ(rec->Joined(), "enter down begin drag up click end exit");
}

TEST_F(PointerTest, FingersAreRoutedApart) {
    Image* a = ImageBox("A", {0, 0}, {100, 100});
    Image* b = ImageBox("B", {200, 0}, {100, 100});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rb = b->gameObject()->AddComponent<Recorder>();
    Input::InjectTouchDown(0, {50, 50});
    Input::InjectTouchDown(1, {250, 50});
    Loop::Frame();
    // Finger 1 lifts first while finger 0 is still down. If the two shared a pressed object, this
    // release would end A's press or leave B without its click.
    Input::InjectTouchUp(1, {250, 50});
    Loop::Frame();
    Input::InjectTouchUp(0, {50, 50});
    Loop::Frame();
    EXPECT_EQ(ra->Joined(), "enter down up click exit");
    EXPECT_EQ(rb->Joined(), "enter down up click exit");
}

TEST_F(PointerTest, ButtonInAScrollViewClicksOrScrolls) {
    GameObject* view = Box("View", canvasObject->transform(), {0, 0}, {200, 200});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content spans y from -400 to 200 in the 200 high view, so its top edge meets the view's
    // top. The button at 500 in the content therefore lies at 100..150 on screen, and 125 is its
    // middle.
    GameObject* content = Box("Content", view->transform(), {0, -400}, {200, 600});
    scroll->content = RectOf(content);
    scroll->horizontal = false;
    // Without inertia the content stays where the finger leaves it, which lets the position be
    // checked exactly.
    scroll->inertia = false;
    auto* button = ImageBox("Button", {0, 500}, {200, 50}, content->transform())->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Loop::Frame();

    Tap(0, {100, 125});
    EXPECT_EQ(clicks, 1);

    // A vertical swipe on the button scrolls instead of clicking.
    Input::InjectTouchDown(0, {100, 125});
    Loop::Frame();
    // The finger goes from 125 to 175 in five steps of 10. The first step starts the drag at 135,
    // so the content moves by the other 40, from -400 to -360.
    for (int i = 1; i <= 5; ++i) {
        Input::InjectTouchMove(0, {100, 125.0f + float(i) * 10});
        Loop::Frame();
    }
    Input::InjectTouchUp(0, {100, 175});
    Loop::Frame();
    // The button has moved up to 140..190 and the finger lifts at 175, still over it. There is no
    // click because the drag went to the scroll view, not to the pressed object.
    EXPECT_EQ(clicks, 1);
    // The content follows the finger from where the drag began, past the threshold.
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, -360, 1e-3f);
    EXPECT_FALSE(button->isPointerDown());

    // The wheel scrolls the view under the mouse; away from the player shows what is above.
    Input::InjectMouseMove({100, 100});
    Input::InjectMouseWheel({0, 1});
    Loop::Frame();
    // A positive notch lowers the content, so the step is subtracted from the -360 the swipe left
    // behind.
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, -360 - events->scrollPixelsPerNotch, 1e-3f);
}

TEST_F(PointerTest, PressHookTakesThePressFirst) {
    Image* img = ImageBox("Target", {0, 0}, {100, 100});
    auto* rec = img->gameObject()->AddComponent<Recorder>();
    GameObject* owner = GameObject::Create("WorldButtons");
    bool take = true;
    int seen = 0;
    // The hook's return value decides who gets the press: true keeps it from the UI, false lets it
    // through. take is captured by reference, so the test can switch the answer without adding a
    // second hook.
    events->AddPressHook(owner, [&](const PointerEventData& d) {
        ++seen;
        EXPECT_EQ(d.position, Vector2(50, 50));
        return take;
    });
    Tap(0, {50, 50});
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(rec->Joined(), "");  // a taken press is not the UI's at all
    take = false;
    rec->log.clear();
    Tap(0, {50, 50});
    EXPECT_EQ(rec->Joined(), "enter down up click exit");
    // The hook goes with its owner.
    Destroy(owner);
    Loop::Frame();
    Tap(0, {50, 50});
    // The count is still 2 from the first two taps, so the third did not reach the hook.
    EXPECT_EQ(seen, 2);
}

// An item cell that hands mostly vertical drags to its list, as inventory cells do.
class ForwardingCell : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<ScrollRect> list;
    // Decided once in OnBeginDrag and kept for the whole drag, so the list gets a matching begin,
    // drag and end even if the finger changes direction.
    bool toList = false;
    int ownDrags = 0;
    void OnBeginDrag(PointerEventData& d) override {
        // Measured from the press, not from the last frame, so the direction is that of the whole
        // way to the drag's start.
        Vector2 moved = d.position - d.pressPosition;
        // Forwards when there is a list, its bar is shown and the move is steeper than it is wide.
        // A move of (2, 10) goes to the list and (10, 2) stays with the cell, as does an exact
        // diagonal, since the comparison is strict.
        toList = list && list->verticalScrollbarShown() && std::fabs(moved.x) < std::fabs(moved.y);
        if (toList) list->OnBeginDrag(d);
    }
    void OnDrag(PointerEventData& d) override {
        if (toList)
            list->OnDrag(d);
        else
            ++ownDrags;
    }
    void OnEndDrag(PointerEventData& d) override {
        // Skipped when the list never saw the begin, so it gets no end without a start.
        if (toList) list->OnEndDrag(d);
    }
};

TEST_F(PointerTest, CellsForwardVerticalDragsToTheirList) {
    GameObject* view = Box("View", canvasObject->transform(), {0, 0}, {200, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    GameObject* content = Box("Content", view->transform(), {0, -400}, {200, 600});
    scroll->content = RectOf(content);
    GameObject* barObj = Box("Bar", view->transform(), {190, 0}, {10, 200});
    auto* bar = barObj->AddComponent<Scrollbar>();
    bar->direction = ScrollbarDirection::BottomToTop;
    scroll->verticalScrollbar = bar;
    scroll->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHide;
    auto* cell = ImageBox("Cell", {0, 500}, {180, 50}, content->transform())->gameObject()->AddComponent<ForwardingCell>();
    cell->list = scroll;
    Loop::Frame();
    EXPECT_TRUE(scroll->verticalScrollbarShown());
    // The content is 400 taller than the view, so y = -400 is the top, position 1, and y = 0 is
    // the bottom, position 0.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    auto swipe = [&](Vector2 from, Vector2 step) {
        Input::InjectTouchDown(0, from);
        Loop::Frame();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectTouchMove(0, from + step * float(i));
            Loop::Frame();
        }
        Input::InjectTouchUp(0, from + step * 4.0f);
        Loop::Frame();
    };
    // Four steps of 10 move the finger by 40, but the first one starts the drag, so the content
    // rises by 30 to -370. The sideways 2 per step is ignored because horizontal scrolling is off.
    swipe({90, 125}, {2, 10});
    EXPECT_TRUE(cell->toList);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, -370, 1e-3f);
    EXPECT_EQ(cell->ownDrags, 0);
    // Starts at 165 because the list has carried the cell up from 100..150 to 130..180.
    swipe({90, 165}, {10, 2});
    EXPECT_FALSE(cell->toList);
    EXPECT_GT(cell->ownDrags, 0);

    // Content that fits hides the bar, and then every drag is the cell's own.
    RectOf(content)->SetSizeDelta({200, 150});
    RectOf(content)->SetAnchoredPosition({0, 50});
    Loop::Frame();
    EXPECT_FALSE(scroll->verticalScrollbarShown());
}

TEST_F(PointerTest, ScrollViewPositionInertiaAndClamping) {
    GameObject* view = Box("View", canvasObject->transform(), {0, 0}, {200, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* content = Box("Content", view->transform(), {0, -400}, {200, 600});
    scroll->content = RectOf(content);
    Loop::Frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 0, 1e-3f);
    // Half of the 400 hidden pixels, which puts the content at -200.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, -200, 1e-3f);

    // A fling keeps going after release, slows down, and stops at the end.
    scroll->SetVelocity({0, 3000});
    Loop::Frame();
    float after1 = RectOf(content)->anchoredPosition().y;
    EXPECT_GT(after1, -200);
    Loop::RunFrames(120);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
    scroll->SetVelocity({0, -500});
    // Drops the velocity before a frame can apply it, so the content must not leave 0.
    scroll->StopMovement();
    Loop::Frame();
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 0, 1e-3f);

    // It scrolls in unscaled time, so a paused game still scrolls.
    Time::SetTimeScale(0);
    // Points down because the content rests at its upper limit of 0, where an upward velocity
    // would be clamped and prove nothing.
    scroll->SetVelocity({0, -3000});
    Loop::Frame();
    EXPECT_LT(RectOf(content)->anchoredPosition().y, 0);
}
