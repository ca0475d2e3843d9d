/*
 * Builds SDL events by hand and passes them to SdlInput::Translate, which queues matching Input
 * events and returns whether it took the event. Results can be read after the next Loop::Frame.
 * The fixture fixes the screen at 800 x 600 because pointer and finger positions are worked out
 * from its size.
 */
#include "engine/input/SdlInput.hpp"

#include <SDL.h>

#include "EngineTest.hpp"
#include "engine/input/Input.hpp"

using namespace engine;

class SdlInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
    }
};

TEST_F(SdlInputTest, KeysAndRepeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    EXPECT_TRUE(SdlInput::Translate(e));
    Loop::Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    e.key.repeat = 1;
    SdlInput::Translate(e);
    e.key.repeat = 0;
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_LEFT;
    // This releases a key that was not down; W stays held, and its repeat gives no second press.
    SdlInput::Translate(e);
    Loop::Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
}

TEST_F(SdlInputTest, MouseYIsFlippedAndTouchMouseIsDropped) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 50;
    SdlInput::Translate(e);
    SDL_Event fake = e;
    // SDL marks mouse events that it makes from touches with this id; taking them as well would
    // report one finger twice.
    fake.button.which = SDL_TOUCH_MOUSEID;
    fake.button.button = SDL_BUTTON_LEFT;
    SdlInput::Translate(fake);
    Loop::Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // SDL counts y from the top and Input from the bottom: 600 - 50 = 550.
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 550));
}

TEST_F(SdlInputTest, FingersGetSmallReusedIds) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 987654321;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    SdlInput::Translate(e);
    Loop::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL gives finger positions as fractions of the window: 0.25 * 800 = 200, and 600 - 0.25 *
    // 600 = 450.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 450));
    e.type = SDL_FINGERUP;
    SdlInput::Translate(e);
    Loop::Frame();
    // The first frame reports the lift and the second removes the touch, which leaves id 0 free
    // for another SDL finger.
    Loop::Frame();
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 5;
    SdlInput::Translate(e);
    Loop::Frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(SdlInputTest, ControllerButtonsAndAxes) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
    SdlInput::Translate(e);
    // SDL_Event is a union, so it is cleared before another member is filled, or old button bytes
    // could be read as axis data.
    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32768;  // stick pushed up
    SdlInput::Translate(e);
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    e.caxis.value = 32767;
    SdlInput::Translate(e);
    Loop::Frame();
    const Gamepad& pad = Input::gamepad();
    EXPECT_TRUE(pad.WasPressedThisFrame(GamepadButton::Select));
    // SDL's stick y grows downwards, so the sign is turned around.
    EXPECT_FLOAT_EQ(pad.leftStick().y, 1.0f);
    EXPECT_TRUE(pad.IsPressed(GamepadButton::LeftTrigger));
}

TEST_F(SdlInputTest, TextEventsAndOthers) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "仓库");
    EXPECT_TRUE(SdlInput::Translate(e));
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(SdlInput::Translate(e));
    Loop::Frame();
    EXPECT_EQ(Input::inputString(), "仓库");
}
