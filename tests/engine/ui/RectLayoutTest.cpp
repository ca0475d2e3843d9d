/*
 * Checks where UI rectangles end up: from anchors, pivots and sizes, after moves, scaling and
 * rotation, under a canvas scaler, and inside layout groups. It also covers finding objects by
 * path and converting screen points. Expected values are worked out by hand from small parents.
 * Changes made on a RectTransform are read back at once, while canvas scalers, layout groups and
 * size fitters are given a Loop::Frame to do their work before the results are read.
 */
#include "UITestSupport.hpp"

using namespace uitest;

class RectLayoutTest : public UITest {};

TEST_F(RectLayoutTest, AnchorsPivotsAndSizes) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expectedWorld;  // the parent is 400x300 with its bottom-left at (100, 50)
    };
    // Size is the anchor span plus sizeDelta, and the position places the pivot relative to the
    // same fraction of that span. In the last case the anchors span x 100..300 of the parent, so
    // the width is 200 + 10. The pivot is the right edge at 300 + 5, which puts the left edge at
    // 95, or 195 in the world.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 190, 40, 20}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 55, 40, 20}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {450, 325, 40, 20}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 70, 380, 260}},
        {"stretched across, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {100, 310, 400, 30}},
        {"anchor span and pivot", {0.25f, 0}, {0.75f, 0.5f}, {1, 0}, {5, 0}, {10, 0}, {195, 50, 210, 150}},
    };
    GameObject* parent = Box("Parent", canvasObject->transform(), {100, 50}, {400, 300});
    for (const Case& c : cases) {
        // Names the case in a failure, since the checks are shared by the whole table.
        SCOPED_TRACE(c.name);
        GameObject* go = CreateUIObject(c.name, parent->transform());
        RectTransform* rt = RectOf(go);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        Rect w = rt->worldRect();
        EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-3f);
        EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-3f);
        EXPECT_NEAR(w.width, c.expectedWorld.width, 1e-3f);
        EXPECT_NEAR(w.height, c.expectedWorld.height, 1e-3f);
    }
}

TEST_F(RectLayoutTest, ParentResizeKeepsAnchoredPositionAndStretches) {
    GameObject* parent = Box("Parent", canvasObject->transform(), {0, 0}, {200, 100});
    GameObject* child = CreateUIObject("Child", parent->transform());
    RectTransform* rt = RectOf(child);
    // Both anchors sit on the parent's right edge but span its full height, so the width is fixed
    // at 20 while the height follows the parent less 10.
    rt->SetAnchors({1, 0}, {1, 1});
    rt->SetPivot({1, 0.5f});
    rt->SetSizeDelta({20, -10});
    rt->SetAnchoredPosition({-5, 0});
    RectOf(parent)->SetSizeDelta({300, 200});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-5, 0));
    // The parent grew to 300x200, so the height becomes 200 - 10 = 190 and the right edge lands at
    // 300 - 5 = 295.
    EXPECT_EQ(rt->rect().size(), Vector2(20, 190));
    EXPECT_NEAR(rt->worldRect().xMax(), 295.0f, 1e-3f);
    // Offsets are the edges against the anchor corners.
    EXPECT_EQ(rt->offsetMin(), Vector2(-25, 5));
    EXPECT_EQ(rt->offsetMax(), Vector2(-5, -5));
    // Moves the top right corner onto its anchor and leaves the opposite corner alone. The offsets
    // are then (-25, 5) and (0, 0), giving 25 wide and 200 - 5 = 195 high.
    rt->SetOffsetMax({0, 0});
    EXPECT_EQ(rt->rect().size(), Vector2(25, 195));
}

TEST_F(RectLayoutTest, MovingTheTransformUpdatesTheAnchoredPosition) {
    GameObject* go = Box("Box", canvasObject->transform(), {10, 10}, {50, 50});
    RectTransform* rt = RectOf(go);
    // Sets the world position of the pivot. Box puts the pivot at the bottom-left, so this is also
    // the rect's minimum corner.
    rt->SetPosition(Vector3(100, 200, 0));
    EXPECT_EQ(rt->worldRect().min(), Vector2(100, 200));
    GameObject* other = Box("Other", canvasObject->transform(), {300, 300}, {100, 100});
    rt->SetParent(other->transform(), true);
    EXPECT_EQ(rt->worldRect().min(), Vector2(100, 200));  // stays where it was
    // The same world point against the new parent at (300, 300): 100 - 300 and 200 - 300.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-200, -100));
}

TEST_F(RectLayoutTest, ScaleAndRotationShapeTheWorldRect) {
    GameObject* go = Box("Box", canvasObject->transform(), {100, 100}, {40, 20});
    RectTransform* rt = RectOf(go);
    // Scaling works from the pivot, so the bottom-left corner stays at (100, 100) while the size
    // doubles.
    rt->SetLocalScale(Vector3(2, 2, 1));
    EXPECT_EQ(rt->worldRect(), (Rect{100, 100, 80, 40}));
    rt->SetLocalScale(Vector3(1));
    rt->SetLocalEulerAngles(Vector3(0, 0, 90));
    // The world rect is the upright box around the turned shape, so a quarter turn swaps 40x20
    // into 20x40. Its corner moves too, which is why just the size is compared.
    Rect w = rt->worldRect();
    EXPECT_NEAR(w.width, 20, 1e-3f);
    EXPECT_NEAR(w.height, 40, 1e-3f);
}

TEST_F(RectLayoutTest, ScalerMatchesWidthHeightOrBoth) {
    // match has an effect in MatchWidthOrHeight alone; the other two modes take the smaller or the
    // larger ratio whatever it is.
    struct Case {
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // A 1600x900 window against an 800x600 reference: 2x wider, 1.5x taller.
    const Case cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.5f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(3.0f)},
        {ScreenMatchMode::Expand, 0.0f, 1.5f},
        {ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    // The reference size is not set here, so the expected factors rely on the scaler's default
    // being 800x600. Halfway between the ratios is their geometric mean, sqrt(2 * 1.5), about
    // 1.732, and not 1.75.
    Screen::SetSize(1600, 900);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Loop::Frame();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f) << int(c.mode) << " " << c.match;
        // The canvas's own rect is in scaled units, for example 800x450 at factor 2, so
        // multiplying by the factor must give the window back. The world rect stays in pixels.
        Rect r = RectOf(canvasObject)->rect();
        EXPECT_NEAR(r.width * canvas->scaleFactor(), 1600, 1e-2f);
        EXPECT_NEAR(r.height * canvas->scaleFactor(), 900, 1e-2f);
        EXPECT_EQ(RectOf(canvasObject)->worldRect(), (Rect{0, 0, 1600, 900}));
    }
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 0;  // never divides by zero
    Loop::Frame();
    EXPECT_GT(canvas->scaleFactor(), 0.0f);
}

TEST_F(RectLayoutTest, ScreenPointsToLocalPointsOnScaledCanvas) {
    canvas->SetScaleFactor(2);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    // The scaler writes the canvas's factor at the frame, so it needs the same 2 or it would
    // replace the one set above.
    scaler->scaleFactor = 2;
    Loop::Frame();
    GameObject* go = Box("Box", canvasObject->transform(), {50, 50}, {100, 50});  // canvas units
    Vector2 local;
    // The box covers 100..300 by 100..200 in pixels. (200, 150) is (100, 75) in canvas units, and
    // less the box's corner at 50 that leaves (50, 25), counted from the bottom-left pivot.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(go), {200, 150}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 25, 1e-3f);
    // One pixel inside the left edge at 100, then one pixel outside it, so an error in the scale
    // would show.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(go), {101, 101}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(go), {99, 101}, nullptr));
    auto centre = RectTransformUtility::ScreenCenterOf(go);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 200, 1e-3f);
    EXPECT_NEAR(centre->y, 150, 1e-3f);
}

TEST_F(RectLayoutTest, ScriptPathsFindObjectsByNameOrByChildIndex) {
    GameObject* list = Box("List", canvasObject->transform(), {0, 0}, {200, 100});
    GameObject* rows[3];
    for (GameObject*& row : rows) row = Box("Row(Clone)", list->transform(), {0, 0}, {10, 10});
    GameObject* buy = Box("Buy", rows[2]->transform(), {0, 0}, {5, 5});
    // An inactive row cannot be found but still takes up its index, so #2 remains the third row.
    rows[1]->SetActive(false);
    const struct {
        const char* path;
        GameObject* found;
    } cases[] = {
        {"Canvas/List/Row(Clone)", rows[0]},  // the first of a shared name
        {"/Canvas/List/#0", rows[0]},
        {"Canvas/List/#2/Buy", buy},
        {"Canvas/List/#1", nullptr},  // inactive
        {"Canvas/List/#3", nullptr},
        {"Canvas/List/#-1", nullptr},
        {"Canvas/List/#1x", nullptr},
        {"Canvas/List/#", nullptr},  // a name, and no child has it
        {"Canvas", canvasObject},
        {"Elsewhere/List", nullptr},
    };
    // A part is an index when # is followed by a whole number, counted from 0. Anything else, such
    // as #1x, is looked up as a name, and an index out of range finds nothing.
    for (const auto& c : cases) EXPECT_EQ(RectTransformUtility::FindByPath(c.path), c.found) << c.path;
}

TEST_F(RectLayoutTest, VerticalGroupWithFitterStacksChildren) {
    GameObject* list = Box("List", canvasObject->transform(), {0, 0}, {200, 10});
    // With the pivot on the top edge the list grows downwards when the fitter sets its height.
    RectOf(list)->SetPivot({0, 1});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = RectOffset{5, 5, 10, 10};
    group->spacing = 4;
    // Keeps the rows at their preferred 20, 30 and 40 instead of sharing out spare height.
    group->childForceExpandHeight = false;
    auto* fit = list->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = CreateUIObject("Row", list->transform());
        auto* le = row->AddComponent<LayoutElement>();
        le->preferredHeight_ = 20.0f + float(i) * 10.0f;
        rows.push_back(RectOf(row));
    }
    GameObject* hidden = CreateUIObject("Hidden", list->transform());
    // An inactive child must add neither a row nor a gap. Another spacing of 4 would make the list
    // 122 high instead of 118.
    hidden->SetActive(false);
    Loop::Frame();
    EXPECT_FLOAT_EQ(RectOf(list)->rect().height, 10 + 20 + 4 + 30 + 4 + 40 + 10);
    // The list's 200 less 5 of padding on either side.
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 190);
    Rect list0 = RectOf(list)->worldRect();
    EXPECT_NEAR(rows[0]->worldRect().yMax(), list0.yMax() - 10, 1e-3f);
    // The second row starts below the top padding, the first row and one gap: 10 + 20 + 4 = 34.
    EXPECT_NEAR(rows[1]->worldRect().yMax(), list0.yMax() - 34, 1e-3f);
    EXPECT_NEAR(rows[2]->worldRect().yMin(), list0.yMin() + 10, 1e-3f);
}

TEST_F(RectLayoutTest, HorizontalGroupSharesFlexibleSpace) {
    GameObject* bar = Box("Bar", canvasObject->transform(), {0, 0}, {300, 50});
    auto* group = bar->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion off, the spare width goes by flexibleWidth_ alone.
    group->childForceExpandWidth = false;
    GameObject* a = CreateUIObject("A", bar->transform());
    GameObject* b = CreateUIObject("B", bar->transform());
    a->AddComponent<LayoutElement>()->preferredWidth_ = 100;
    auto* le = b->AddComponent<LayoutElement>();
    le->preferredWidth_ = 50;
    le->flexibleWidth_ = 1;
    Loop::Frame();
    EXPECT_FLOAT_EQ(RectOf(a)->rect().width, 100);
    // The preferred widths use 150 of the 300. A has no flexible width, so B takes the other 150
    // on top of its 50 and starts where A ends.
    EXPECT_FLOAT_EQ(RectOf(b)->rect().width, 200);
    EXPECT_FLOAT_EQ(RectOf(b)->worldRect().x, 100);
    EXPECT_FLOAT_EQ(RectOf(a)->rect().height, 50);
}

TEST_F(RectLayoutTest, GridFlowsIntoRowsAndSizesContent) {
    GameObject* grid = Box("Grid", canvasObject->transform(), {0, 0}, {220, 10});
    RectOf(grid)->SetPivot({0, 1});
    // Puts the top edge at y = 500, so it stays there as the height changes and the cells can be
    // placed from it.
    RectOf(grid)->SetAnchoredPosition({0, 500});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    auto* fit = grid->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(CreateUIObject("Cell", grid->transform()));
    Loop::Frame();
    // Three columns need 3 * 50 + 2 * 10 = 170 of the 220, and seven cells then fill three rows.
    EXPECT_EQ(g->GridSize(), Vector2Int(3, 3));  // a fourth column needs 230
    EXPECT_FLOAT_EQ(RectOf(grid)->rect().height, 3 * 40 + 2 * 5);
    // Cell 4 is the second in the second row: x is 50 + 10, its top is 45 below the grid's top and
    // its bottom 40 further down.
    EXPECT_EQ(RectOf(cells[4])->worldRect(), (Rect{60, 500 - 85, 50, 40}));
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns put seven cells into four rows, the last one half empty, even though the width
    // has room for three.
    g->constraintCount = 2;
    Loop::Frame();
    EXPECT_FLOAT_EQ(RectOf(grid)->rect().height, 4 * 40 + 3 * 5);
}
