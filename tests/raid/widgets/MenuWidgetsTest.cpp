// The game-free menu widgets: the repeating tab movement, sparks that never crowd a position, the
// touch drag's pulled centre, the sliding menu button and the panel-size table.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/ui/widgets/SparksUIAnimation.hpp"
#include "raid/ui/widgets/TabAnimation.hpp"
#include "raid/ui/widgets/UIHelper.hpp"
#include "raid/ui/widgets/UIMainMenuButton.hpp"
#include "raid/ui/widgets/UITouchHandler.hpp"

using engine::Vector2;

// Gives each test a tween object and a canvas. The tween object is created first, so it exists
// before a widget starts a movement, and Rect hangs new elements under the canvas.
class MenuWidgetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
        canvas = engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    engine::ui::RectTransform* Rect(const char* name) {
        return engine::ui::RectOf(engine::ui::CreateUIObject(name, canvas->transform()));
    }
    // Turns seconds into frames at 60 a second, rounding to the nearest: 1.1 s becomes 66 frames.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(MenuWidgetsTest, ATabMovesUpAgainAndAgainUntilKilled) {
    engine::ui::RectTransform* tab = Rect("Tab");
    auto tween = std::make_shared<TabAnimation>(tab, Vector2(0, 0), Vector2(0, 30), 1.2f);
    tween->StartTween();
    // 66 of the run's 72 frames have passed. At an even pace the tab would stand at 27.5 of 30.
    Seconds(1.1f);
    EXPECT_GT(tab->anchoredPosition().y, 25.0f);
    // 78 frames in total, so the second run is 6 frames old. A tab that stopped or turned round at
    // the top would be far above 5.
    Seconds(0.2f);
    EXPECT_LT(tab->anchoredPosition().y, 5.0f) << "a new run starts from the bottom";
    EXPECT_TRUE(tween->IsActive());
    // Five more seconds span four further runs of 1.2 s, so the tween must not end after a fixed
    // small number of repeats.
    Seconds(5.0f);
    EXPECT_TRUE(tween->IsActive());

    // Completing in the middle of a run has to put the tab on its end value, 30, and stop the
    // repeating.
    tween->Complete();
    engine::Loop::Frame();
    EXPECT_FLOAT_EQ(tab->anchoredPosition().y, 30.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(MenuWidgetsTest, SparksNeverCrowdAPositionAndSkipAPassWhenAllAreTaken) {
    auto* sparks = engine::ui::CreateUIObject("Sparks", canvas->transform())->AddComponent<SparksUIAnimation>();
    sparks->sparkPrefab = {"Spark",
                           [](engine::Transform* parent) { return engine::ui::CreateUIObject("Spark", parent); }};
    engine::ui::RectTransform* a = Rect("A");
    engine::ui::RectTransform* b = Rect("B");
    sparks->sparkPositions = {a, b};
    // The first frame has to switch the positions off: an active position counts as taken.
    engine::Loop::Frame();
    EXPECT_FALSE(a->gameObject()->activeSelf());

    sparks->StartAnimation();
    // Ten seconds, checked after each frame, so that two sparks sharing a position for a single
    // frame are still caught.
    for (int i = 0; i < 600; ++i) {
        engine::Loop::Frame();
        for (engine::ui::RectTransform* place : {a, b}) ASSERT_LE(place->children().size(), 1u);
    }

    SCOPED_TRACE("both positions in use: no new spark");
    // The pause lets running sparks finish before the positions are marked as taken by hand.
    // Otherwise a leftover spark could be mistaken for a new one.
    sparks->StopAnimation();
    Seconds(1.0f);
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    sparks->StartAnimation();
    Seconds(2.0f);
    EXPECT_TRUE(a->children().empty());
    EXPECT_TRUE(b->children().empty());
}

TEST_F(MenuWidgetsTest, TheTouchCentreIsPulledAlongAndDriftsBackWhenReleased) {
    auto* handler = engine::ui::CreateUIObject("Touch", canvas->transform())->AddComponent<UITouchHandler>();
    handler->minOffset = 10.0f;
    handler->maxOffset = 100.0f;
    engine::ui::PointerEventData data;
    data.position = Vector2(100, 100);
    handler->OnPointerDown(data);
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 0.0f);
    // The pointer is 55 from the centre. With a minimum of 10 and a maximum of 100 that is (55 -
    // 10) / (100 - 10) = 0.5.
    data.position = Vector2(155, 100);
    handler->OnDrag(data);
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 0.5f);
    // The pointer is 200 from the centre, twice the maximum. The centre is pulled along until it
    // is 100 behind, at x = 200, and the offset is full.
    data.position = Vector2(300, 100);
    handler->OnDrag(data);
    EXPECT_EQ(UITouchHandler::Center(), Vector2(200, 100));
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 1.0f);

    handler->OnPointerUp(data);
    // Releasing has to stop the input at once, without waiting for a frame, while the centre still
    // takes time to drift to the last pointer position at x = 300.
    EXPECT_EQ(UITouchHandler::GetInputDirection(), engine::Vector3(0.0f));
    Seconds(3.0f);
    EXPECT_NEAR(UITouchHandler::Center().x, 300.0f, 1.0f);
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 0.0f);
}

TEST_F(MenuWidgetsTest, AMenuButtonSlidesToItsHiddenPlaceAndBack) {
    UIMainMenuButton button;
    button.rect = Rect("Shop");
    // The place is set before Init, which receives just the hidden x. Show has to bring the button
    // back to exactly this position.
    button.rect->SetAnchoredPosition(Vector2(50, 20));
    button.Init(-400.0f);
    // No frame runs before the check, so hiding with true has to jump to the hidden place, whereas
    // Show is given 24 frames to slide.
    button.Hide(true);
    EXPECT_FLOAT_EQ(button.rect->anchoredPosition().x, -400.0f);
    button.Show();
    Seconds(0.4f);
    EXPECT_EQ(button.rect->anchoredPosition(), Vector2(50, 20));
}

TEST_F(MenuWidgetsTest, PanelSizesOutsideTheTableTakeTheLast) {
    EXPECT_EQ(UIHelper::GetPanelSize(0), Vector2(200, 115));
    EXPECT_EQ(UIHelper::GetPanelSize(3), Vector2(268, 115));
    EXPECT_EQ(UIHelper::GetPanelSize(6), Vector2(300, 115));
    // A negative index takes the last size too. Clamping it to the nearest entry would give the
    // first, 200 wide.
    EXPECT_EQ(UIHelper::GetPanelSize(-1), Vector2(300, 115));
}
