// On-screen buttons pressed by the gamepad: when they react, the tag hand-over, the icon and its pulse.
#include <gtest/gtest.h>

#include "ControlFixture.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "raid/control/GamepadData.hpp"
#include "raid/control/UIGamepadButton.hpp"

using engine::Input;
using T = UIGamepadButtonTag;

// Presses an on-screen button by gamepad or pointer and follows the click count, the active tags
// and the icon. A gamepad press counts only while the gamepad is the current device, the button
// has focus and its tag is active; the click then comes one frame later and the tag change one
// frame after that. The active tags are static and shared by all buttons, so SetUp brings them to
// a known state. Control gets its device and icon data before a button is built.
class GamepadButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The table is filled in code with the fixture's own sprites, so a test can compare an
        // icon by address.
        icons.data = {{GamepadButtonType::A, {}}, {GamepadButtonType::X, {}}};
        icons.data[0].icon.Set(&spriteA);
        icons.data[1].icon.Set(&spriteX);
        Input::InjectGamepadConnected(true);
        Control::Init(InputType::Gamepad, &icons);
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(T::Game);
    }

    // A "Pause" button of the Game page, pressed by A, that hands over to the Pause page.
    UIGamepadButton* Build(bool focus = true) {
        // Covers (100, 100) to (300, 200); the pointer test clicks its centre, (200, 150).
        engine::GameObject* go = Box("Pause", {100, 100}, {200, 100});
        go->AddComponent<engine::ui::Image>();
        go->AddComponent<engine::ui::Button>()->onClick.Add([this] { ++clicks; });
        engine::GameObject* iconObject = Box("Icon", {0, 0}, {40, 40}, go->transform());
        engine::ui::Image* icon = iconObject->AddComponent<engine::ui::Image>();
        // The icon lies over the button's lower-left corner and must not catch the pointer there.
        icon->raycastTarget = false;
        auto* pad = go->AddComponent<UIGamepadButton>();
        pad->buttonType = GamepadButtonType::A;
        pad->buttonTag = T::Game;
        pad->buttonsToDisable = T::Game;
        pad->buttonsToEnable = T::Pause;
        pad->gamepadButtonIcon = icon;
        pad->SetFocus(focus);
        Frame();
        return pad;
    }
    // One frame has passed on return. The release is only queued and is handled by the caller's
    // next frame, so a later call is a new press.
    static void PressA() {
        Input::InjectGamepadButton(engine::GamepadButton::A, true);
        Frame();
        Input::InjectGamepadButton(engine::GamepadButton::A, false);
    }

    GamepadData icons;
    engine::ui::Sprite spriteA, spriteX;
    int clicks = 0;
};

TEST_F(GamepadButtonTest, AGamepadPressClicksAndHandsTheTagsOver) {
    Build();
    PressA();
    EXPECT_EQ(clicks, 0) << "the click lands on the next frame";
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), T::Game) << "tags change two frames after the press";
    Frame();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), T::Pause);
    PressA();
    // Longer than the two frames a click and its tag change need, so a late reaction would be
    // caught.
    Frames(3);
    EXPECT_EQ(clicks, 1) << "its tag is no longer active";
}

TEST_F(GamepadButtonTest, ItWaitsForFocusAndItsTag) {
    struct Case {
        const char* what;
        bool focus;
        T active;
        InputType device;
    };
    // Each row breaks one of the three conditions and keeps the other two.
    for (const Case& c : std::vector<Case>{{"no focus", false, T::Game, InputType::Gamepad},
                                           {"other tag", true, T::MainMenu, InputType::Gamepad},
                                           {"keyboard in use", true, T::Game, InputType::Keyboard}}) {
        SCOPED_TRACE(c.what);
        UIGamepadButton* pad = Build(c.focus);
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(c.active);
        Control::Init(c.device, &icons);
        PressA();
        Frames(3);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), c.active);
        // The button has to be gone before the next case builds its own, or both would answer the
        // same press. The frame completes the removal.
        engine::Destroy(pad->gameObject());
        Control::Init(InputType::Gamepad, &icons);
        Frame();
    }
}

TEST_F(GamepadButtonTest, APointerClickHandsTheTagsOverAtOnce) {
    Control::Init(InputType::Keyboard, &icons);
    Build();
    // Move, press and release fall into one frame and still make a whole click. This path has no
    // delay, so the tags have changed when that frame ends.
    Input::InjectMouseMove({200, 150});
    Input::InjectMouseDown(engine::MouseButton::Left, {200, 150});
    Input::InjectMouseUp(engine::MouseButton::Left, {200, 150});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), T::Pause);
}

TEST_F(GamepadButtonTest, TheIconShowsWithTheGamepadAndFocus) {
    Control::Init(InputType::Keyboard, &icons);
    UIGamepadButton* pad = Build();
    engine::ui::Image* icon = pad->gamepadButtonIcon.get();
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    // No frame runs between a change and its check in this test: the icon follows the device and
    // the focus at once.
    Control::ChangeInputType(InputType::Gamepad);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite.get(), &spriteA);
    pad->SetFocus(false);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    pad->SetFocus(true);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    Control::ChangeInputType(InputType::Keyboard);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

TEST_F(GamepadButtonTest, TheHighlightPulsesAndSettlesBack) {
    UIGamepadButton* pad = Build();
    engine::Transform* icon = pad->gamepadButtonIcon->transform();
    pad->StartHighlight();
    // The start values lie outside the expected range, so the first sample replaces both.
    float low = 10, high = 0;
    for (int i = 0; i < 150; ++i) {  // two and a half pulses
        Frame();
        low = std::min(low, icon->localScale().x);
        high = std::max(high, icon->localScale().x);
    }
    EXPECT_NEAR(low, 0.9f, 0.01f);
    EXPECT_NEAR(high, 1.2f, 0.01f);
    EXPECT_TRUE(pad->IsHighlightActive());
    pad->StopHighLight();
    // The pulse was stopped half way, so the scale has to travel back to exactly 1 within these
    // frames before the highlight counts as over.
    Frames(13);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    EXPECT_FALSE(pad->IsHighlightActive());
}
