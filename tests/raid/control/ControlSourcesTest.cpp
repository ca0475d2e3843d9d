// The keyboard and the gamepad as movement sources: the vector each gives, the hand-over between them,
// and how the control module starts them.
#include <gtest/gtest.h>

#include "ControlFixture.hpp"
#include "engine/core/Log.hpp"
#include "raid/control/ControlInitModule.hpp"
#include "raid/control/ControlUtils.hpp"
#include "raid/control/GamepadControl.hpp"
#include "raid/control/KeyboardControl.hpp"

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

namespace {

// Injects keyboard and gamepad input and reads the result back through the static Control calls.
// Start lets the module set up a source and runs a frame; after that an injection shows up only
// once a frame has run. Movement lies on the ground plane, with x sideways, z forward and y at
// zero. When the other device is used, the source is replaced within that frame, and the tests run
// one more before they read the new source's vector.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

class ControlSourcesTest : public ControlTest {
protected:
    // As the start-up module leaves it for `type`.
    void Start(InputType type, bool automatic = false) {
        // Both fields must be set before CreateComponent, which chooses the device from them. The
        // frame afterwards gives a newly made source its first update.
        module.inputType = type;
        module.selectAutomatically = automatic;
        module.CreateComponent();
        Frame();
    }
    // The argument only carries a type: callers pass a null pointer cast to the component they
    // want counted, and it is never dereferenced. Without a "[CONTROL]" object the count is 0.
    static int Count(auto* sample) {
        engine::GameObject* host = engine::GameObject::Find("[CONTROL]");
        return host ? int(host->GetComponents<std::remove_pointer_t<decltype(sample)>>().size()) : 0;
    }

    ControlInitModule module;
};

TEST_F(ControlSourcesTest, KeysMakeOneVectorOfAtMostUnitLength) {
    Start(InputType::Keyboard);
    struct Case {
        std::vector<KeyCode> keys;
        Vector3 expected;
    };
    // One over the square root of two. W with D adds up to (1, 0, 1), whose length is 1.414, and
    // scaling that to length 1 leaves 0.7071 on both axes.
    const float d = 0.70710678f;
    const std::vector<Case> cases{
        {{KeyCode::W}, {0, 0, 1}},
        {{KeyCode::S}, {0, 0, -1}},
        {{KeyCode::A}, {-1, 0, 0}},
        {{KeyCode::D}, {1, 0, 0}},
        {{KeyCode::UpArrow}, {0, 0, 1}},
        {{KeyCode::DownArrow}, {0, 0, -1}},
        {{KeyCode::LeftArrow}, {-1, 0, 0}},
        {{KeyCode::RightArrow}, {1, 0, 0}},
        {{KeyCode::W, KeyCode::D}, {d, 0, d}},
        {{KeyCode::UpArrow, KeyCode::A}, {-d, 0, d}},
        {{KeyCode::W, KeyCode::UpArrow}, {0, 0, 1}},  // both keys of one direction count once
        {{KeyCode::W, KeyCode::S}, {0, 0, 0}},
        {{KeyCode::A, KeyCode::RightArrow}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Names the case by the number of its first key and how many more are held, so W with D
        // ends in "+1".
        SCOPED_TRACE(testing::PrintToString(int(c.keys.front())) + " +" + std::to_string(c.keys.size() - 1));
        // The keys of a case go down before the single frame, so the source sees them together.
        // They are released the same way below, which brings the input back to rest before the
        // next case.
        for (KeyCode k : c.keys) Input::InjectKeyDown(k);
        Frame();
        ExpectVector(Control::MovementInput(), c.expected);
        EXPECT_EQ(Control::IsMovementInputNonZero(), c.expected != Vector3(0.0f));
        for (KeyCode k : c.keys) Input::InjectKeyUp(k);
        Frame();
        ExpectVector(Control::MovementInput(), Vector3(0.0f));
    }
}

TEST_F(ControlSourcesTest, ActivationIsRaisedOnceWhenTheInputLeavesRest) {
    Start(InputType::Keyboard);
    int activations = 0;
    // The handler goes on the current source, so Start has to come first.
    Control::CurrentControl()->OnMovementInputActivated.Add([&] { ++activations; });
    Press(KeyCode::W);
    EXPECT_EQ(activations, 1);
    Frames(3);
    Press(KeyCode::D);  // a second key while moving is no new start
    // D is still down when W is let go, so the input stays away from zero. Rest comes only with
    // the release of D, which is why S then counts as a second start.
    Release(KeyCode::W);
    Release(KeyCode::D);
    EXPECT_EQ(activations, 1);
    Press(KeyCode::S);
    EXPECT_EQ(activations, 2);
}

TEST_F(ControlSourcesTest, DisabledMovementLetsGoOfHeldKeys) {
    Start(InputType::Keyboard);
    Press(KeyCode::W);
    // The first check runs before any frame: disabling zeroes the vector at once. The frame after
    // it shows that the key still held does not fill it again.
    Control::DisableMovementControl();
    ExpectVector(Control::MovementInput(), Vector3(0.0f));
    Frame();
    ExpectVector(Control::MovementInput(), Vector3(0.0f));
    EXPECT_FALSE(Control::IsMovementInputNonZero());
    // W was never released, so the next frame picks it up without a new press.
    Control::EnableMovementControl();
    Frame();
    ExpectVector(Control::MovementInput(), Vector3(0, 0, 1));
}

TEST_F(ControlSourcesTest, KeyboardAndGamepadHandOverWhenTheOtherIsUsed) {
    Start(InputType::Keyboard);
    Recorder<InputType> changes;
    // Added after Start, so the initial choice of the keyboard is not in the list.
    Control::OnInputChanged().Add(changes.Handler());

    Input::InjectGamepadConnected(true);
    Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard) << "a gamepad at rest takes nothing over";

    Input::InjectGamepadStick(0, {0.0f, 1.0f});
    Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Gamepad);
    EXPECT_NE(dynamic_cast<GamepadControl*>(Control::CurrentControl()), nullptr);
    EXPECT_EQ(Count((KeyboardControl*)nullptr), 0) << "the keyboard source is gone at the end of the frame";
    Frame();
    ExpectVector(Control::MovementInput(), Vector3(0, 0, 1));

    // The stick is still pushed up at this point. A fresh key press takes over all the same, and
    // the held stick does not take the input back in the frame that follows.
    Press(KeyCode::A);
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    EXPECT_EQ(Count((GamepadControl*)nullptr), 0);
    EXPECT_EQ(Count((KeyboardControl*)nullptr), 1);
    Frame();
    ExpectVector(Control::MovementInput(), Vector3(-1, 0, 0));

    // With the key released, nothing on the keyboard is in use when the gamepad is unplugged
    // below, so the last switch comes from the unplugging alone.
    Release(KeyCode::A);
    Input::InjectGamepadButton(GamepadButton::A, true);
    Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Gamepad);
    Input::InjectGamepadConnected(false);
    Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard) << "an unplugged gamepad hands back";
    EXPECT_EQ(changes.seen, (std::vector<InputType>{InputType::Gamepad, InputType::Keyboard, InputType::Gamepad,
                                                    InputType::Keyboard}));
}

TEST_F(ControlSourcesTest, TheStickIsClampedToUnitLength) {
    // The gamepad must be connected before Start, as the choice otherwise falls back to the
    // keyboard.
    Input::InjectGamepadConnected(true);
    Start(InputType::Gamepad);
    ASSERT_EQ(Control::GetInputType(), InputType::Gamepad);
    struct Case {
        engine::Vector2 stick;
        Vector3 expected;
        bool nonZero;
    };
    const float d = 0.70710678f;
    // (0.3, 0.4) has length 0.5 and passes unchanged, while (1, 1) is scaled down to length 1.
    // (0.05, 0.05), about 0.07 long, still comes through as a vector but does not count as
    // movement, so the vector and the flag can differ.
    for (const Case& c : std::vector<Case>{{{0.3f, 0.4f}, {0.3f, 0, 0.4f}, true},
                                           {{1, 1}, {d, 0, d}, true},
                                           {{-1, 0}, {-1, 0, 0}, true},
                                           {{0.05f, 0.05f}, {0.05f, 0, 0.05f}, false}}) {
        Input::InjectGamepadStick(0, c.stick);
        Frame();
        ExpectVector(Control::MovementInput(), c.expected);
        EXPECT_EQ(Control::IsMovementInputNonZero(), c.nonZero);
    }
    // The stick still rests at 0.05 on both axes, well above the tolerance of the check, so a zero
    // here means that disabling dropped it.
    Control::DisableMovementControl();
    ExpectVector(Control::MovementInput(), Vector3(0.0f));
}

TEST_F(ControlSourcesTest, GamepadButtonsReadThisFramesPressesAndReleases) {
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A)) << "no gamepad";
    Input::InjectGamepadConnected(true);
    Start(InputType::Gamepad);

    Input::InjectGamepadButton(GamepadButton::RightShoulder, true);
    Frame();
    EXPECT_TRUE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::RB));
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::LB));
    // An entry exists from the press to the release. The assertion guards the lookups with at()
    // below, which would throw without it.
    ASSERT_EQ(GamepadControl::GamepadButtonPressedTime().count(GamepadButtonType::RB), 1u);
    const float downAt = GamepadControl::GamepadButtonPressedTime().at(GamepadButtonType::RB);
    Frames(5);
    EXPECT_EQ(GamepadControl::GamepadButtonPressedTime().at(GamepadButtonType::RB), downAt) << "kept while held";
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::RB));

    Input::InjectGamepadButton(GamepadButton::RightShoulder, false);
    Frame();
    EXPECT_TRUE(GamepadControl::WasButtonReleasedThisFrame(GamepadButtonType::RB));
    EXPECT_EQ(GamepadControl::GamepadButtonPressedTime().count(GamepadButtonType::RB), 0u);

    // The right trigger pulled past half way is the RT button; a tap inside one frame reads as both.
    Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 1.0f);
    // Both values arrive before the one frame, so the trigger is back at 0 when the frame reads
    // it. Comparing the values at the ends of frames would miss the tap.
    Input::InjectGamepadAxis(engine::GamepadAxis::RightTrigger, 0.0f);
    Frame();
    EXPECT_TRUE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::RT));
    EXPECT_TRUE(GamepadControl::WasButtonReleasedThisFrame(GamepadButtonType::RT));
}

TEST_F(ControlSourcesTest, TheModuleChoosesTheDeviceOnce) {
    Input::InjectGamepadConnected(true);
    // Automatic selection overrides the device set in the module, even though that gamepad is
    // connected.
    Start(InputType::Gamepad, /*automatic=*/true);
    EXPECT_TRUE(Control::IsInitialized());
    EXPECT_EQ(Control::GetInputType(), InputType::UIJoystick) << "automatic selection means the joystick";
    EXPECT_EQ(module.inputType, InputType::Gamepad) << "the asset is not written";
    EXPECT_TRUE(module.IsJoystickCondition());
    EXPECT_EQ(Control::CurrentControl(), nullptr) << "the HUD's joystick registers itself";
    EXPECT_EQ(ControlUtils::GetCurrentInputType(), InputType::UIJoystick);
}

TEST_F(ControlSourcesTest, AGamepadChoiceWithoutAGamepadFallsBackToTheKeyboard) {
    Start(InputType::Gamepad);
    EXPECT_FALSE(module.IsJoystickCondition());
    Frame();
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    // The press is followed by another frame, so the fallback source has had time to read the key.
    Press(KeyCode::D);
    Frame();
    ExpectVector(Control::MovementInput(), Vector3(1, 0, 0));
}

TEST_F(ControlSourcesTest, OnlyComponentsCanBeSources) {
    // It implements the whole interface and reports movement, so the only thing that can get it
    // refused is that it is no component.
    struct Plain final : IControlBehavior {
        Vector3 MovementInput() const override { return {1, 0, 0}; }
        bool IsMovementInputNonZero() const override { return true; }
        void EnableMovementControl() override {}
        void DisableMovementControl() override {}
        void ResetControl() override {}
    } plain;
    // The refused pointer is not stored; the object lives on the stack and would be gone after the
    // test.
    Control::SetControl(&plain);
    EXPECT_EQ(Control::CurrentControl(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("A control source must be a component"));
}
