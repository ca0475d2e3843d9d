// Item cell input: scroll versus item drag, click versus double click in real time, and the cost panel.
#include <vector>

#include "DesUITestSupport.hpp"

using engine::Vector2;

namespace {

struct CellInputTest : DesUITest {
    // What one handler raised, with the real time of each click.
    struct Seen {
        int begins = 0, drags = 0, ends = 0;
        std::vector<float> clicks, doubles;
    };
    static void Watch(InventoryCheckDragHandler* h, Seen& seen) {
        h->OnBeginDragEvent.Add([&seen](engine::ui::PointerEventData&) { ++seen.begins; });
        h->OnDragEvent.Add([&seen](engine::ui::PointerEventData&) { ++seen.drags; });
        h->OnEndDragEvent.Add([&seen](engine::ui::PointerEventData&) { ++seen.ends; });
        h->OnPointerClick.Add([&seen] { seen.clicks.push_back(engine::Time::realtimeSinceStartup()); });
        h->OnPointerDoubleClick.Add([&seen] { seen.doubles.push_back(engine::Time::realtimeSinceStartup()); });
    }
    static float ContentY(const content::DesUIFixture& f) { return f.backpackView->content->anchoredPosition().y; }
};

struct DragCase {
    const char* what;  // the case's name
    int cells;       // more than 4 overflow the view and show its scrollbar
    bool equipment;  // drag the gun slot instead of a list cell
    Vector2 move;
    bool scrolls;
};

struct CellDragTest : CellInputTest, ::testing::WithParamInterface<DragCase> {};

TEST_P(CellDragTest, MostlyVerticalDragsScrollAShownListEveryOtherDragMovesTheItem) {
    const DragCase& c = GetParam();
    content::DesUIFixture f = Scene(false, c.cells);
    engine::Loop::Frame();  // layout and scrollbar visibility settle
    ASSERT_EQ(f.backpackView->verticalScrollbarShown(), c.cells > 4);
    InventoryCheckDragHandler* cell = c.equipment ? f.gunSlot : f.backpackCells[2];
    Seen seen;
    Watch(cell, seen);
    const float before = ContentY(f);
    // Dragging up pulls a long list's later cells into view.
    Swipe(At(cell), c.move);
    EXPECT_EQ(cell->IsOnScrollRect, c.scrolls);
    EXPECT_FALSE(cell->IsOnDrag);
    if (c.scrolls) {
        EXPECT_EQ(seen.begins + seen.drags + seen.ends, 0);
        EXPECT_GT(ContentY(f), before + 30);
    } else {
        EXPECT_EQ(seen.begins, 1);
        EXPECT_GE(seen.drags, 1);
        EXPECT_EQ(seen.ends, 1);
        EXPECT_FLOAT_EQ(ContentY(f), before);
    }
    // Neither kind of drag is also a click.
    RunFor(0.5f);
    EXPECT_TRUE(seen.clicks.empty());
    EXPECT_TRUE(seen.doubles.empty());
}

INSTANTIATE_TEST_SUITE_P(Gestures, CellDragTest,
                         ::testing::Values(DragCase{"VerticalInALongList", 8, false, {6, 60}, true},
                                           DragCase{"HorizontalInALongList", 8, false, {60, 6}, false},
                                           DragCase{"ExactlyDiagonal", 8, false, {48, 48}, false},
                                           DragCase{"VerticalInAListThatFits", 4, false, {6, 60}, false},
                                           DragCase{"VerticalOnAnEquipmentSlot", 8, true, {6, 60}, false}),
                         [](const auto& param) { return std::string(param.param.what); });

struct ClickCase {
    const char* what;  // the case's name
    std::vector<float> gaps;  // seconds between the taps
    int singles, doubles;
};

struct CellClickTest : CellInputTest, ::testing::WithParamInterface<ClickCase> {};

TEST_P(CellClickTest, ClicksPairIntoDoubleClicksWithinAQuarterSecondOfRealTime) {
    const ClickCase& c = GetParam();
    content::DesUIFixture f = Scene();
    InventoryCheckDragHandler* cell = f.backpackCells[0];
    Seen seen;
    Watch(cell, seen);
    std::vector<float> taps;
    // A tap takes two frames; the handler sees it one frame after the release.
    Tap(At(cell));
    taps.push_back(engine::Time::realtimeSinceStartup());
    for (float gap : c.gaps) {
        RunFor(gap - 2.0f / 60.0f);
        Tap(At(cell));
        taps.push_back(engine::Time::realtimeSinceStartup());
    }
    RunFor(1.0f);
    EXPECT_EQ(int(seen.clicks.size()), c.singles);
    EXPECT_EQ(int(seen.doubles.size()), c.doubles);
    // A single click is reported a quarter second after it, a double click at once.
    if (c.doubles == 0) {
        for (size_t i = 0; i < seen.clicks.size(); ++i) EXPECT_NEAR(seen.clicks[i] - taps[i], 0.25f, 2.5f / 60.0f);
    }
    for (size_t i = 0; i < seen.doubles.size(); ++i) EXPECT_NEAR(seen.doubles[i] - taps[i + 1], 0.0f, 1.5f / 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Taps, CellClickTest,
                         ::testing::Values(ClickCase{"OneTap", {}, 1, 0},
                                           ClickCase{"TwoTaps200msApart", {0.2f}, 0, 1},
                                           ClickCase{"TwoTaps300msApart", {0.3f}, 2, 0},
                                           ClickCase{"AThirdTapCloseBehindADouble", {0.15f, 0.15f}, 0, 2}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(CellInputTest, ClicksCountInRealTimeWhileTheGameIsPaused) {
    content::DesUIFixture f = Scene();
    engine::Time::SetTimeScale(0.0f);
    Seen seen;
    Watch(f.backpackCells[1], seen);
    Tap(At(f.backpackCells[1]));
    RunFor(0.5f);
    ASSERT_EQ(seen.clicks.size(), 1u);
    Tap(At(f.backpackCells[1]));
    RunFor(0.1f);
    Tap(At(f.backpackCells[1]));
    RunFor(0.5f);
    EXPECT_EQ(seen.clicks.size(), 1u);
    EXPECT_EQ(seen.doubles.size(), 1u);
}

TEST_F(CellInputTest, TheFirstClickOfARunIsASingleClick) {
    // Real time starts at 0 on every reset, as at the launch of the game.
    content::DesUIFixture f = Scene();
    Seen seen;
    Watch(f.backpackCells[0], seen);
    ASSERT_LT(engine::Time::realtimeSinceStartup(), 0.25f);
    Tap(At(f.backpackCells[0]));
    RunFor(0.5f);
    EXPECT_EQ(seen.clicks.size(), 1u);
    EXPECT_TRUE(seen.doubles.empty());
}

TEST_F(CellInputTest, CostPanelShowsTheFormattedAmountAndToastsTheFullOne) {
    content::DesUIFixture f = Scene();
    EXPECT_EQ(f.coins->text->text(), "1M");
    f.coins->Set(1234567);
    EXPECT_EQ(f.coins->Cost, 1234567);
    EXPECT_EQ(f.coins->text->text(), "1.23M");
    Tap(At(f.coins));
    EXPECT_TRUE(Toasted("营地币：1234567<sprite=0>"));
}

}  // namespace
