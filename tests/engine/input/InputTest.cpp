/*
 * Checks how injected keyboard, mouse, touch, gamepad and text events become the state that game
 * code polls. Inject and Post calls only queue an event; the next Loop::Frame applies the queue in
 * order and sets the per-frame flags, so the tests inject, run a frame and then read. Press and
 * release flags, deltas and text last one frame, while held keys, buttons and sticks stay until
 * another event changes them.
 */
#include "engine/input/Input.hpp"

#include "EngineTest.hpp"

using namespace engine;

class InputTest : public EngineTest {};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleased) {
    Input::InjectKeyDown(KeyCode::W);
    Loop::Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::keyboardUpdatedThisFrame());
    Input::InjectKeyDown(KeyCode::W);  // auto-repeat is not a new press
    Loop::Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::InjectKeyUp(KeyCode::W);
    Loop::Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Loop::Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::keyboardUpdatedThisFrame());
}

// Both edges survive when press and release share a frame, while the held state shows only the end
// result. Code that polls just the held state would miss such a click.
TEST_F(InputTest, PressAndReleaseInOneFrameReportBoth) {
    Input::InjectKeyDown(KeyCode::Space);
    Input::InjectKeyUp(KeyCode::Space);
    Input::InjectMouseDown(MouseButton::Left, {5, 5});
    Input::InjectMouseUp(MouseButton::Left, {5, 5});
    Loop::Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, OutOfRangeCodesAreIgnored) {
    // Post takes raw integer codes that no enum type checks, so codes above and below the valid
    // range must leave the state untouched.
    Input::Post({InputEvent::Type::KeyDown, 99999});
    Input::Post({InputEvent::Type::MouseDown, 7, {1, 1}});
    Input::Post({InputEvent::Type::GamepadButtonDown, -3});
    Input::Post({InputEvent::Type::GamepadAxis, 42, {}, 1.0f});
    Loop::Frame();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_TRUE(Input::gamepad().IsAtRest());
}

TEST_F(InputTest, MousePositionDeltaAndWheel) {
    Input::InjectMouseMove({10, 20});
    // This frame settles the pointer at (10, 20) and gives the next one a known start: (15, 18) -
    // (10, 20) = (5, -2).
    Loop::Frame();
    Input::InjectMouseMove({15, 18});
    Input::InjectMouseWheel({0, 1});
    // Wheel steps within a frame add up, 1 + 2 = 3, whereas for positions the last one counts.
    Input::InjectMouseWheel({0, 2});
    Loop::Frame();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), Vector2(15, 18));
    EXPECT_EQ(Input::mouseDelta(), Vector2(5, -2));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Loop::Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::mouseDelta(), Vector2(0, 0));
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    Input::InjectTouchDown(3, {100, 100});
    Loop::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The finger keeps its own id, 3, while GetTouch takes a list index, here 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Loop::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouchMove(3, {110, 95});
    // The delta covers both moves, measured from the previous frame's position: (120, 90) - (100,
    // 100) = (20, -10).
    Input::InjectTouchMove(3, {120, 90});
    Loop::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -10));
    Input::InjectTouchUp(3, {120, 90});
    Loop::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for the one frame that reports Ended and is gone in the next.
    Loop::Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::FindTouch(3));
}

TEST_F(InputTest, TapWithinOneFrameIsSplitSoThePressIsSeen) {
    Input::InjectTouchDown(0, {1, 1});
    // A touch has a single phase, so Began and Ended cannot show in the same frame the way key
    // edges can. The lift is held over to the next frame, and what was queued behind it waits too,
    // which keeps the order of events.
    Input::InjectTouchUp(0, {1, 1});
    Input::InjectKeyDown(KeyCode::A);  // waits behind the touch
    Loop::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Loop::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(InputTest, TwoFingersAreTrackedApart) {
    Input::InjectTouchDown(0, {1, 1});
    Input::InjectTouchDown(1, {50, 50});
    Loop::Frame();
    Input::InjectTouchUp(0, {1, 1});
    Input::InjectTouchMove(1, {60, 50});
    Loop::Frame();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Moved);
    Loop::Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, GamepadButtonsTriggersAndNoise) {
    Input::InjectGamepadConnected(true);
    Input::InjectGamepadButton(GamepadButton::A, true);
    Loop::Frame();
    const Gamepad& pad = Input::gamepad();
    EXPECT_TRUE(pad.connected());
    EXPECT_TRUE(pad.WasPressedThisFrame(GamepadButton::A));
    EXPECT_TRUE(pad.changedThisFrame());
    Loop::Frame();
    EXPECT_FALSE(pad.WasPressedThisFrame(GamepadButton::A));
    EXPECT_TRUE(pad.IsPressed(GamepadButton::A));
    EXPECT_FALSE(pad.changedThisFrame());

    Input::InjectGamepadButton(GamepadButton::A, false);
    Input::InjectGamepadAxis(GamepadAxis::RightTrigger, 0.8f);
    Loop::Frame();
    EXPECT_TRUE(pad.WasReleasedThisFrame(GamepadButton::A));
    // Triggers are analog axes that also count as buttons; 0.8 is enough to register as a press.
    EXPECT_TRUE(pad.WasPressedThisFrame(GamepadButton::RightTrigger));
    EXPECT_FLOAT_EQ(pad.rightTrigger(), 0.8f);

    // A wobble below the threshold is noise; a real push is a change.
    Input::InjectGamepadAxis(GamepadAxis::RightTrigger, 0.0f);
    // The trigger's return to zero gets a frame of its own, so that the next changedThisFrame can
    // reflect only the wobble.
    Loop::Frame();
    Input::InjectGamepadStick(0, {0.05f, -0.05f});
    Loop::Frame();
    EXPECT_FALSE(pad.changedThisFrame());
    EXPECT_TRUE(pad.IsAtRest());
    Input::InjectGamepadStick(0, {0.0f, 0.9f});
    Loop::Frame();
    EXPECT_TRUE(pad.changedThisFrame());
    EXPECT_FALSE(pad.IsAtRest());
    EXPECT_EQ(pad.leftStick(), Vector2(0.0f, 0.9f));

    Input::InjectGamepadButton(GamepadButton::B, true);
    Loop::Frame();
    // B and the left stick are still held here. Disconnecting must release and centre them itself,
    // as the test injects no events that would.
    Input::InjectGamepadConnected(false);
    Loop::Frame();
    EXPECT_FALSE(pad.connected());
    EXPECT_TRUE(pad.WasReleasedThisFrame(GamepadButton::B));
    EXPECT_EQ(pad.leftStick(), Vector2(0.0f));
}

TEST_F(InputTest, AxisValuesAreClampedAndNaNIsRest) {
    // A stick is capped at 1 and a trigger cannot go below 0. NaN becomes 0, since it would
    // otherwise spread through any arithmetic done with it.
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 5.0f);
    Input::InjectGamepadAxis(GamepadAxis::LeftTrigger, -1.0f);
    Input::InjectGamepadAxis(GamepadAxis::RightY, std::nanf(""));
    Loop::Frame();
    EXPECT_FLOAT_EQ(Input::gamepad().leftStick().x, 1.0f);
    EXPECT_FLOAT_EQ(Input::gamepad().leftTrigger(), 0.0f);
    EXPECT_FLOAT_EQ(Input::gamepad().rightStick().y, 0.0f);
}

TEST_F(InputTest, TextAndCompositionAreFrameScoped) {
    Input::InjectComposition("ni");
    Loop::Frame();
    EXPECT_EQ(Input::compositionString(), "ni");
    Input::InjectText("你");
    // Text pieces from one frame are joined in the order they came.
    Input::InjectText("好");
    Loop::Frame();
    EXPECT_EQ(Input::inputString(), "你好");
    EXPECT_EQ(Input::compositionString(), "");
    Loop::Frame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ResetForgetsEverything) {
    Input::InjectKeyDown(KeyCode::W);
    Input::InjectTouchDown(0, {1, 1});
    Loop::Frame();
    Loop::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::touchCount(), 0);
    // And the input system comes back with the next event.
    Input::InjectKeyDown(KeyCode::S);
    Loop::Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
}

TEST(KeyNames, RoundTrip) {
    // A name shared by two codes could map back to just one of them, so the round trip also proves
    // that the names are unique.
    for (int k = 1; k < int(KeyCode::Count); ++k)
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(KeyCode(k))), KeyCode(k)) << k;
    EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
    // The flag starts true and is false before the last call, so both checks prove that the call
    // itself wrote it.
    bool ok = true;
    GamepadButtonFromName("Nope", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(GamepadButtonFromName("Select", &ok), GamepadButton::Select);
    EXPECT_TRUE(ok);
}
