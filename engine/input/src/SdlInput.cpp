/*
 * Turns SDL events into the engine's InputEvent records and posts them to Input. Translate maps
 * keys, buttons, positions and axes through the helpers above it, and its result says whether the
 * event type is one it deals with, even when nothing was posted. A single SdlState keeps what must
 * last between events: the finger numbering and the one open controller. Reset empties that state
 * and is hooked into Loop the first time the state is used.
 */
#include "engine/input/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/core/Application.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

struct SdlState {
    std::map<int64_t, int> fingers;  // SDL finger id -> our small id, reused as fingers lift
    // The instance id of `controller`, or -1 while none is open; the two are set and cleared
    // together.
    SDL_JoystickID pad = -1;
    SDL_GameController* controller = nullptr;
    bool hookAdded = false;
};

SdlState& St() {
    static SdlState s;
    // The flag is set before the hook is registered, so a Reset run from inside the registration
    // would not add a second one. Reset leaves the flag set, which keeps it to one registration
    // per process.
    if (!s.hookAdded) {
        s.hookAdded = true;
        Loop::AddResetHook([] { SdlInput::Reset(); });
    }
    return s;
}

// The range checks need both sides to be consecutive: SDLK_c is SDLK_a + 2, so it becomes
// KeyCode::A + 2, which is C. SDL keycodes follow the keyboard layout, not the position of the
// key.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Gives -1 for other buttons, such as the side buttons of a mouse, and Translate then drops the
// event.
int FromSdlMouseButton(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return int(MouseButton::Left);
        case SDL_BUTTON_RIGHT: return int(MouseButton::Right);
        case SDL_BUTTON_MIDDLE: return int(MouseButton::Middle);
        default: return -1;
    }
}

// The triggers have no case here because SDL reports them as axes, which Translate handles
// separately.
int FromSdlPadButton(uint8_t b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return int(GamepadButton::A);
        case SDL_CONTROLLER_BUTTON_B: return int(GamepadButton::B);
        case SDL_CONTROLLER_BUTTON_X: return int(GamepadButton::X);
        case SDL_CONTROLLER_BUTTON_Y: return int(GamepadButton::Y);
        case SDL_CONTROLLER_BUTTON_START: return int(GamepadButton::Start);
        case SDL_CONTROLLER_BUTTON_BACK: return int(GamepadButton::Select);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return int(GamepadButton::DpadLeft);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return int(GamepadButton::DpadRight);
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return int(GamepadButton::DpadUp);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return int(GamepadButton::DpadDown);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return int(GamepadButton::LeftShoulder);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return int(GamepadButton::RightShoulder);
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return int(GamepadButton::LeftStickPress);
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return int(GamepadButton::RightStickPress);
        default: return -1;
    }
}

// SDL counts y downwards from the top; the game counts upwards from the bottom.
Vector2 FromWindow(float x, float y) { return {x, float(Screen::height()) - y}; }

// A new finger gets the lowest id not in use: with 0 and 2 taken it gets 1. Without `create` an
// unknown finger gives -1 and the map stays as it is.
int FingerId(int64_t sdlFinger, bool create) {
    auto& f = St().fingers;
    if (auto it = f.find(sdlFinger); it != f.end()) return it->second;
    if (!create) return -1;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = std::any_of(f.begin(), f.end(), [&](auto& kv) { return kv.second == id; });
        // Leaving here skips the loop's ++id, which would step past the free id just found.
        if (!taken) break;
    }
    f[sdlFinger] = id;
    return id;
}

}  // namespace

bool SdlInput::Translate(const SDL_Event& e) {
    using T = InputEvent::Type;
    SdlState& st = St();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode k = FromSdlKey(e.key.keysym.sym);
            // SDL repeats the key-down event while a key is held; posting those would look like
            // fresh presses.
            if (e.key.repeat) return true;
            // A key without a mapping is still posted, as KeyCode::None, whereas unmapped buttons
            // are dropped.
            Input::Post({e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, int(k)});
            return true;
        }
        case SDL_TEXTINPUT:
            Input::Post({T::TextInput, 0, {}, 0, std::string(e.text.text)});
            return true;
        case SDL_TEXTEDITING:
            // Text still being composed in an input method; the cursor and selection in e.edit are
            // not passed on.
            Input::Post({T::TextEditing, 0, {}, 0, std::string(e.edit.text)});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // the touch events say it already
            Input::Post({T::MouseMove, 0, FromWindow(float(e.motion.x), float(e.motion.y))});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int b = FromSdlMouseButton(e.button.button);
            if (b < 0) return true;
            Input::Post({e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, b,
                         FromWindow(float(e.button.x), float(e.button.y))});
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports both axes with the opposite sign, so a y of -1 is turned
            // back into 1.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Post({T::MouseWheel, 0, Vector2(float(e.wheel.x), float(e.wheel.y)) * sign});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window: y 0.25 at a height of 720 is 180 from
            // the top, so 540 from the bottom.
            Vector2 p = FromWindow(e.tfinger.x * float(Screen::width()), e.tfinger.y * float(Screen::height()));
            // Only a touch-down may take a new id. Motion or lift of a finger that is not in the
            // map, as after a Reset in mid-touch, is dropped.
            int id = FingerId(int64_t(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            T type = e.type == SDL_FINGERDOWN ? T::TouchDown : e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
            Input::Post({type, id, p});
            // The id becomes free again, so the next finger to come down may get the same number.
            if (e.type == SDL_FINGERUP) st.fingers.erase(int64_t(e.tfinger.fingerId));
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!st.controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
                // For an added device `which` is a device index, but later events carry an
                // instance id, so that id is read from the opened controller. While one is open,
                // further controllers are announced but not opened.
                st.controller = SDL_GameControllerOpen(e.cdevice.which);
                if (st.controller)
                    st.pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(st.controller));
            }
            Input::Post({T::GamepadConnected});
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is an instance id and can be compared with `pad`. Clearing both fields
            // lets the next added controller be opened.
            if (st.controller && e.cdevice.which == st.pad) {
                SDL_GameControllerClose(st.controller);
                st.controller = nullptr;
                st.pad = -1;
            }
            Input::Post({T::GamepadDisconnected});
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Once a controller is open only its events count; with `pad` at -1 this check lets
            // them all through.
            if (st.pad >= 0 && e.cbutton.which != st.pad) return true;
            int b = FromSdlPadButton(e.cbutton.button);
            if (b < 0) return true;
            Input::Post({e.type == SDL_CONTROLLERBUTTONDOWN ? T::GamepadButtonDown : T::GamepadButtonUp, b});
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (st.pad >= 0 && e.caxis.which != st.pad) return true;
            // The raw range is -32768 to 32767, so the lowest value would land just below -1
            // without the clamp.
            float v = std::max(-1.0f, float(e.caxis.value) / 32767.0f);
            GamepadAxis a;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: a = GamepadAxis::LeftX; break;
                // SDL's stick y grows downwards; the sign is turned so that up is positive, as
                // with window positions.
                case SDL_CONTROLLER_AXIS_LEFTY: a = GamepadAxis::LeftY; v = -v; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: a = GamepadAxis::RightX; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: a = GamepadAxis::RightY; v = -v; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: a = GamepadAxis::LeftTrigger; break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: a = GamepadAxis::RightTrigger; break;
                default: return true;
            }
            Input::Post({T::GamepadAxis, int(a), {}, v});
            return true;
        }
        default:
            return false;
    }
}

// Posts no events: the controller closes without a GamepadDisconnected, and touches in progress
// end without a TouchUp.
void SdlInput::Reset() {
    SdlState& st = St();
    if (st.controller) SDL_GameControllerClose(st.controller);
    st.controller = nullptr;
    st.pad = -1;
    st.fingers.clear();
}

}  // namespace engine
