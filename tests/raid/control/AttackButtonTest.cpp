// The attack button's held state: what pointers and the gamepad report, and that it never stays held
// once the button is gone or hidden.
#include <gtest/gtest.h>

#include "ControlFixture.hpp"
#include "engine/core/SceneManager.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/control/ControlInitModule.hpp"
#include "raid/control/UIGamepadButton.hpp"

using engine::Input;
using engine::Vector2;

// The pressed state and its event are static while the button is an object that comes and goes, so
// most tests check both the state and the list of reported changes.
class AttackButtonTest : public ControlTest {
protected:
    // A 200x200 button at (500, 100) with its reload ring as first child, following the gamepad's RT.
    AttackButtonBehavior* Build() {
        engine::GameObject* root = Box("AttackButton", {500, 100}, {200, 200});
        root->AddComponent<engine::ui::Image>();
        engine::GameObject* ring = Box("RadialFill", {0, 0}, {200, 200}, root->transform());
        // The ring is as large as the button and lies on top of it. As a raycast target it would
        // catch the pointer in place of the button's own image.
        ring->AddComponent<engine::ui::Image>()->raycastTarget = false;
        root->AddComponent<UIGamepadButton>()->buttonType = GamepadButtonType::RT;
        button = root->AddComponent<AttackButtonBehavior>();
        // Keeps the reported changes in order. Tests that call Build more than once clear the list
        // for each case.
        AttackButtonBehavior::onStatusChanged().Add(button, status.Handler());
        Frame();
        return button;
    }

    // The middle of the button: its corner at (500, 100) plus half of 200 each way. A point 30
    // further right is still on it.
    static constexpr Vector2 kOn{600, 200};
    AttackButtonBehavior* button = nullptr;
    Recorder<bool> status;
};

TEST_F(AttackButtonTest, APointerHoldsItUntilItLifts) {
    Build();
    EXPECT_EQ(AttackButtonBehavior::instance(), button);
    Input::InjectMouseMove(kOn);
    Input::InjectMouseDown(engine::MouseButton::Left, kOn);
    // Held over several frames on purpose: the list at the end has a single true, so holding
    // reports no repeats.
    Frames(3);
    EXPECT_TRUE(AttackButtonBehavior::IsButtonPressed());
    Input::InjectMouseUp(engine::MouseButton::Left, {100, 500});  // lifted off the button
    Frame();
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    EXPECT_EQ(status.seen, (std::vector<bool>{true, false}));
}

// Both events reach the button within one frame. Looking only at the final state would miss the
// tap, so the press has to be reported as well as the release, and the button must not stay held.
TEST_F(AttackButtonTest, APressAndReleaseInOneFrameEndReleased) {
    // The gamepad is the device for all three cases, which shows that the mouse and touch work on
    // the button regardless of it.
    Control::Init(InputType::Gamepad, nullptr);
    Input::InjectGamepadConnected(true);
    Build();
    struct Case {
        const char* device;
        std::function<void()> tap;
    };
    for (const Case& c : std::vector<Case>{
             {"mouse",
              [] {
                  Input::InjectMouseMove(kOn);
                  Input::InjectMouseDown(engine::MouseButton::Left, kOn);
                  Input::InjectMouseUp(engine::MouseButton::Left, kOn);
              }},
             {"touch",
              [] {
                  Input::InjectTouchDown(3, kOn);
                  Input::InjectTouchUp(3, kOn);
              }},
             {"gamepad",
              [] {
                  // The trigger is an analogue axis, so a tap is a full pull followed by zero
                  // rather than a down and up event.
                  Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 1.0f);
                  Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 0.0f);
              }},
         }) {
        SCOPED_TRACE(c.device);
        status.seen.clear();
        c.tap();
        Frames(2);
        EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
        EXPECT_EQ(status.seen, (std::vector<bool>{true, false}));
    }
}

TEST_F(AttackButtonTest, TheGamepadButtonHoldsItOnlyWithTheGamepadAsDevice) {
    Input::InjectGamepadConnected(true);
    Control::Init(InputType::Keyboard, nullptr);
    Build();
    Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 1.0f);
    Frame();
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    // Released before the device changes, so that the next pull is a fresh press and not one left
    // over from the keyboard part.
    Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 0.0f);
    Frame();

    Control::Init(InputType::Gamepad, nullptr);
    Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 1.0f);
    Frames(4);
    EXPECT_TRUE(AttackButtonBehavior::IsButtonPressed());
    Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 0.0f);
    Frame();
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    // One pair only, although the trigger was pulled twice: the pull made with the keyboard as
    // device reported nothing.
    EXPECT_EQ(status.seen, (std::vector<bool>{true, false}));
}

TEST_F(AttackButtonTest, ATriggerHeldWhenTheGamepadHandsOverLetsGo) {
    // The gamepad source hands back to the keyboard earlier in the frame than the button reads its
    // trigger, so the button must not wait for a release it will never be asked about.
    struct Case {
        const char* how;
        std::function<void()> handOver;
    };
    for (const Case& c : std::vector<Case>{
             {"a key", [] { Input::InjectKeyDown(engine::KeyCode::Space); }},
             {"unplugged", [] { Input::InjectGamepadConnected(false); }},
         }) {
        SCOPED_TRACE(c.how);
        // Set again for each case, as the module and the button are rebuilt and the trigger only
        // counts while a gamepad is connected.
        Input::InjectGamepadConnected(true);
        ControlInitModule module;
        module.inputType = InputType::Gamepad;
        module.CreateComponent();
        Build();
        // Without this the later check for Keyboard could pass with no hand-over having taken
        // place.
        ASSERT_EQ(Control::GetInputType(), InputType::Gamepad);
        status.seen.clear();
        Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 1.0f);
        Frame();
        ASSERT_TRUE(AttackButtonBehavior::IsButtonPressed());

        c.handOver();
        Frames(2);
        EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
        EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
        EXPECT_EQ(status.seen, (std::vector<bool>{true, false}));

        // Puts the input back for the next case: a trigger left at 1 would count as held already
        // when the new button appears. Destroying the button then takes a frame.
        Input::InjectKeyUp(engine::KeyCode::Space);
        Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 0.0f);
        engine::Destroy(button->gameObject());
        Frame();
    }
}

TEST_F(AttackButtonTest, TwoFingersHoldItUntilTheLastLifts) {
    Build();
    Input::InjectTouchDown(0, kOn);
    Frame();
    // A different finger id at a different point. The button has to tell pointers apart, since a
    // plain flag would be cleared when finger 0 lifts, while finger 1 is still down.
    Input::InjectTouchDown(1, kOn + Vector2(30, 0));
    Frame();
    Input::InjectTouchUp(0, kOn);
    Frame();
    EXPECT_TRUE(AttackButtonBehavior::IsButtonPressed());
    Input::InjectTouchUp(1, kOn + Vector2(30, 0));
    Frame();
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
}

TEST_F(AttackButtonTest, AHeldButtonThatGoesLetsGo) {
    struct Case {
        const char* how;
        std::function<void(AttackButtonBehavior*)> remove;
    };
    for (const Case& c : std::vector<Case>{
             {"hidden", [](AttackButtonBehavior* b) { b->gameObject()->SetActive(false); }},
             {"destroyed", [](AttackButtonBehavior* b) { engine::Destroy(b->gameObject()); }},
         }) {
        SCOPED_TRACE(c.how);
        Build();
        status.seen.clear();
        Input::InjectTouchDown(0, kOn);
        Frame();
        ASSERT_TRUE(AttackButtonBehavior::IsButtonPressed());
        // A Ref, because the raw pointer would dangle in the destroyed case. It tests false once
        // the object is gone.
        engine::Ref<engine::GameObject> object = button->gameObject();
        c.remove(button);
        Frame();
        EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
        EXPECT_EQ(status.seen, (std::vector<bool>{true, false}));
        // The finger lifts after the button has gone. This ends touch 0, so that the next case can
        // put it down again.
        Input::InjectTouchUp(0, kOn);
        Frame();
        // The hidden button still exists and has to be removed here; the destroyed one is skipped.
        if (object) engine::Destroy(object.get());
        Frame();
    }
    EXPECT_EQ(AttackButtonBehavior::instance(), nullptr);
}

TEST_F(AttackButtonTest, ANewSceneStartsReleased) {
    // The list is emptied first so that index 0 is the scene added next.
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Raid", [this](engine::Scene&) {
        // The scene needs a canvas and event system of its own, and canvasObject is pointed at the
        // new canvas before Build places the button.
        canvasObject = engine::ui::CreateUIObject("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        Build();
    });
    engine::SceneManager::LoadScene(0);
    Frame();
    Input::InjectTouchDown(0, kOn);
    Frame();
    ASSERT_TRUE(AttackButtonBehavior::IsButtonPressed());
    // Loading the same scene runs the builder again and makes a second button. The touch is still
    // down, so the new button must neither inherit the old pressed state nor count that finger as
    // a press.
    engine::SceneManager::LoadScene(0);  // the finger never lifts
    Frames(2);
    ASSERT_NE(AttackButtonBehavior::instance(), nullptr);
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
}

TEST_F(AttackButtonTest, TheReloadFillGoesToTheFirstChild) {
    AttackButtonBehavior::SetReloadFill(0.5f);  // no button yet: nothing happens
    Build();
    AttackButtonBehavior::SetReloadFill(0.25f);
    ASSERT_NE(button->radialFillImage(), nullptr);
    EXPECT_EQ(button->radialFillImage()->gameObject()->name(), "RadialFill");
    EXPECT_FLOAT_EQ(button->radialFillImage()->fillAmount(), 0.25f);
    // Values above 1 are clamped: 3 is shown as a full ring.
    AttackButtonBehavior::SetReloadFill(3.0f);
    EXPECT_FLOAT_EQ(button->radialFillImage()->fillAmount(), 1.0f);
}
