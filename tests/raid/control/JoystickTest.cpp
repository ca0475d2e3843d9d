// The floating joystick: where its base lands, the input a drag gives, the one finger it follows, and
// what happens when it is hidden or its scene goes.
#include <gtest/gtest.h>

#include "ControlFixture.hpp"
#include "engine/render/Camera.hpp"
#include "framework/core/RaycastGraphics.hpp"
#include "framework/core/WorldSpaceButton.hpp"
#include "raid/control/Joystick.hpp"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Touches the screen with numbered fingers and reads the stick's input back through Control. The
// device is chosen before Build, because the stick's Init registers it as the source only when the
// on-screen joystick is in use. A touch moves the base under the finger, a drag is measured from
// there in units of the background's half size, and the release puts everything back.
// Joystick::Instance and the current source are static state that must not outlive the stick.
class JoystickTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Control::Init(InputType::UIJoystick, nullptr);
    }

    // An 800x400 touch area along the bottom of the screen; a 200x200 background in its middle with an
    // 80x80 handle; the handle travels a whole background half size; dead zone 0.2.
    Joystick* Build(bool init = true) {
        engine::GameObject* area = Box("Joystick", {0, 0}, {800, 400});
        area->AddComponent<Corvane::RaycastGraphics>();
        // Unlike the touch area, the background and handle keep their default anchors, which
        // centre them in their parent. The base therefore rests at (400, 200), the middle of the
        // 800x400 area.
        engine::GameObject* background = engine::ui::CreateUIObject("Background", area->transform());
        engine::ui::RectOf(background)->SetSizeDelta({200, 200});
        engine::GameObject* handle = engine::ui::CreateUIObject("Handle", background->transform());
        engine::ui::RectOf(handle)->SetSizeDelta({80, 80});
        joystick = area->AddComponent<Joystick>();
        joystick->backgroundImage = background->AddComponent<engine::ui::Image>();
        joystick->handleImage = handle->AddComponent<engine::ui::Image>();
        // Four different colours, and an alpha of 0.5 on one of them, let a test tell which colour
        // and whose alpha were applied.
        joystick->backgroundActiveColor = {1, 0, 0, 1};
        joystick->backgroundDisableColor = {0, 0, 1, 0.5f};
        joystick->handleActiveColor = {1, 1, 0, 1};
        joystick->handleDisableColor = {0, 1, 1, 1};
        joystick->deadZone = 0.2f;
        joystick->handleRange = 1.0f;
        if (init) joystick->Init(canvas);
        Frame();
        return joystick;
    }
    // The background's centre on screen.
    Vector2 BaseCentre() const { return Vector2(joystick->backgroundImage->transform()->position()); }
    // Measured from the background's centre, so zero means the handle is at rest wherever the base
    // is.
    Vector2 HandleOffset() const {
        return engine::ui::RectOf(joystick->handleImage.get())->anchoredPosition();
    }
    // The touch helpers run a frame each, so the stick has handled the event when they return.
    static void Down(int finger, Vector2 p) {
        Input::InjectTouchDown(finger, p);
        Frame();
    }
    static void Move(int finger, Vector2 p) {
        Input::InjectTouchMove(finger, p);
        Frame();
    }
    static void Up(int finger, Vector2 p) {
        Input::InjectTouchUp(finger, p);
        Frame();
    }
    void ExpectInput(Vector3 expected) const {
        Vector3 input = Control::MovementInput();
        EXPECT_NEAR(input.x, expected.x, 1e-4f);
        // Compared exactly: the stick never gives any height, so no tolerance is needed.
        EXPECT_EQ(input.y, 0.0f);
        EXPECT_NEAR(input.z, expected.z, 1e-4f);
    }

    Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, TheBaseJumpsToTheTouchAndTheDragSteers) {
    Build();
    ASSERT_EQ(Control::CurrentControl(), joystick);
    ASSERT_EQ(Joystick::Instance(), joystick);
    const Vector2 rest = BaseCentre();
    EXPECT_EQ(rest, Vector2(400, 200));
    int activations = 0;
    joystick->OnMovementInputActivated.Add([&] { ++activations; });

    Down(0, {150, 120});
    EXPECT_EQ(BaseCentre(), Vector2(150, 120));
    // The flag and the activation follow the touch, not the drag, so the stick counts as active
    // while its vector is still zero.
    EXPECT_TRUE(Control::IsMovementInputNonZero());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(joystick->backgroundImage->color, (engine::Color{1, 0, 0, 0.5f})) << "active colour, disabled alpha";
    ExpectInput({0, 0, 0});

    struct Case {
        Vector2 to;
        Vector3 input;
    };
    // The base is at (150, 120) and its half size is 100. Dragging to (200, 120) gives 50 / 100 =
    // 0.5, so the dead zone cuts small values off without rescaling the rest. Dragging to (450,
    // 420) gives (3, 3), which is scaled to unit length.
    for (const Case& c : std::vector<Case>{
             {{160, 130}, {0, 0, 0}},        // 0.14 of the half size: inside the dead zone
             {{200, 120}, {0.5f, 0, 0}},     // screen up is forward
             {{150, 60}, {0, 0, -0.6f}},
             {{450, 120}, {1, 0, 0}},        // beyond the edge: a unit vector
             {{450, 420}, {0.70710678f, 0, 0.70710678f}},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.to.x) + "," + testing::PrintToString(c.to.y));
        Move(0, c.to);
        ExpectInput(c.input);
        // The handle shows the final input times the half size of 100, so it stays centred inside
        // the dead zone and stops at the edge.
        EXPECT_NEAR(HandleOffset().x, c.input.x * 100, 1e-3f);
        EXPECT_NEAR(HandleOffset().y, c.input.z * 100, 1e-3f);
    }
    EXPECT_EQ(BaseCentre(), Vector2(150, 120)) << "the base stays where the finger landed";

    Up(0, {450, 420});
    EXPECT_FALSE(Control::IsMovementInputNonZero());
    ExpectInput({0, 0, 0});
    EXPECT_EQ(BaseCentre(), rest);
    EXPECT_EQ(HandleOffset(), Vector2(0.0f));
    EXPECT_EQ(joystick->backgroundImage->color, (engine::Color{0, 0, 1, 0.5f}));
}

TEST_F(JoystickTest, ASecondFingerNeitherMovesNorEndsTheStick) {
    Build();
    Down(0, {200, 200});
    Move(0, {250, 200});
    ExpectInput({0.5f, 0, 0});

    // This finger lands inside the touch area too, so it is turned away only because the stick
    // already follows finger 0.
    Down(1, {600, 100});
    EXPECT_EQ(BaseCentre(), Vector2(200, 200));
    Move(1, {700, 300});
    ExpectInput({0.5f, 0, 0});
    Up(1, {700, 300});
    EXPECT_TRUE(Control::IsMovementInputNonZero()) << "the second finger's release is not the stick's";
    ExpectInput({0.5f, 0, 0});

    // The first finger still steers from its own base: 50 pixels up from (200, 200) is 0.5
    // forward.
    Move(0, {200, 250});
    ExpectInput({0, 0, 0.5f});
    Up(0, {200, 250});
    EXPECT_FALSE(Control::IsMovementInputNonZero());

    // The stick is bound to a finger from its touch to its release, not to finger 0 as such.
    Down(1, {600, 100});
    EXPECT_EQ(BaseCentre(), Vector2(600, 100)) << "once free, any finger takes it";
}

TEST_F(JoystickTest, ATouchOnAWorldButtonIsTheButtons) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject* worldCanvas = engine::ui::CreateUIObject("World canvas");
    worldCanvas->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    worldCanvas->transform()->SetPosition(Vector3(0, 0, 5));
    // The scale turns the 100x50 button into 1 by 0.5 world units. It stands 5 units straight
    // ahead of the camera, so it appears at the screen's centre, (400, 300).
    worldCanvas->transform()->SetLocalScale(Vector3(0.01f));
    engine::GameObject* buttonObject = engine::ui::CreateUIObject("Door", worldCanvas->transform());
    engine::ui::RectOf(buttonObject)->SetSizeDelta({100, 50});
    buttonObject->AddComponent<engine::ui::Image>();
    int clicks = 0;
    buttonObject->AddComponent<engine::ui::Button>()->onClick.Add([&] { ++clicks; });
    buttonObject->AddComponent<Corvane::WorldSpaceButton>();
    Build();

    // The point is on the button and also inside the stick's touch area, which reaches up to y =
    // 400, so the stick has to give way.
    Down(0, {400, 300});
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(BaseCentre(), Vector2(400, 200));
    Move(0, {450, 300});
    ExpectInput({0, 0, 0});
    Up(0, {450, 300});
    EXPECT_EQ(clicks, 1);

    Down(0, {100, 100});
    EXPECT_TRUE(joystick->IsActive()) << "elsewhere the stick works as before";
}

TEST_F(JoystickTest, AHiddenStickLetsGo) {
    Build();
    Down(0, {200, 200});
    Move(0, {300, 200});
    ExpectInput({1, 0, 0});
    // Disabling hides the whole object and drops the drag at once; no frame runs before the
    // checks.
    Control::DisableMovementControl();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    ExpectInput({0, 0, 0});
    // The finger lifts while the stick is hidden. Showing it again must not bring the old drag
    // back.
    Up(0, {300, 200});
    Control::EnableMovementControl();
    Frame();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    EXPECT_FALSE(Control::IsMovementInputNonZero());

    Down(0, {200, 200});
    Move(0, {300, 200});
    // Here the parent is switched off and not the stick itself. The drag must still end and the
    // base return to rest, again without a frame.
    joystick->transform()->parent()->gameObject()->SetActive(false);  // a screen hides the HUD
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(BaseCentre(), Vector2(400, 200));
}

TEST_F(JoystickTest, AnotherDeviceSwitchesTheStickOff) {
    // The device has to be changed before Build, since the stick's Init acts on the choice made by
    // then.
    Control::Init(InputType::Keyboard, nullptr);
    Build();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_EQ(Control::CurrentControl(), nullptr);
}

TEST_F(JoystickTest, ItsSceneGoingClearsTheInstanceAndTheSource) {
    Build();
    Down(0, {200, 200});
    ASSERT_EQ(Control::CurrentControl(), joystick);
    // The canvas goes in the middle of a touch. The frame completes the destruction, and Control
    // then has to answer with zero instead of asking a source that is gone.
    engine::Destroy(canvasObject);
    Frame();
    EXPECT_EQ(Joystick::Instance(), nullptr);
    EXPECT_EQ(Control::CurrentControl(), nullptr);
    ExpectInput({0, 0, 0});
    EXPECT_FALSE(Control::IsMovementInputNonZero());
}

TEST_F(JoystickTest, HiddenVisualsKeepWorking) {
    Build();
    joystick->HideVisuals();
    Down(0, {200, 200});
    // The touch applies the active colour, whose alpha is 1, and yet the background has to stay
    // invisible.
    EXPECT_EQ(joystick->backgroundImage->color.a, 0.0f);
    Move(0, {250, 200});
    ExpectInput({0.5f, 0, 0});
    Up(0, {250, 200});
    joystick->ShowVisuals();
    // Showing sets the alpha to 1, not to the 0.5 of the disabled colour.
    EXPECT_EQ(joystick->backgroundImage->color.a, 1.0f);
}

TEST_F(JoystickTest, ABackgroundWithoutSizeGivesNoInput) {
    Build();
    // With a half size of zero the drag would be divided by zero, so the input must stay zero. The
    // handle is checked on its own, because a NaN in its position would not show in the input.
    engine::ui::RectOf(joystick->backgroundImage.get())->SetSizeDelta({0, 0});
    Down(0, {200, 200});
    Move(0, {300, 250});
    ExpectInput({0, 0, 0});
    EXPECT_FALSE(std::isnan(HandleOffset().x));
}
