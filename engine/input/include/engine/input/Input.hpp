#pragma once
// Keyboard, mouse, touches and one gamepad. Devices (the SDL translation, the script player, tests) post
// events; the Input phase of each frame applies the queued events, so "this frame" means the frame whose
// Input phase saw the event. Screen points are in pixels from the bottom-left corner, y up.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/input/Gamepad.hpp"

namespace engine {

enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, KeypadEnter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "W", "Space", "LeftArrow", ... and back; None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // since the last frame
};

struct InputEvent {
    enum class Type {
        KeyDown, KeyUp,
        MouseMove, MouseDown, MouseUp, MouseWheel,
        TouchDown, TouchMove, TouchUp, TouchCancel,
        GamepadConnected, GamepadDisconnected, GamepadButtonDown, GamepadButtonUp, GamepadAxis,
        TextInput,    // committed text (UTF-8), from typing or an input method
        TextEditing,  // the input method's composition, replaced on each event; empty when it ends
    };
    InputEvent() = default;
    InputEvent(Type t, int c = 0, Vector2 p = Vector2(0.0f), float v = 0, std::string s = {})
        : type(t), code(c), position(p), value(v), text(std::move(s)) {}

    Type type = Type::KeyDown;
    int code = 0;             // key, mouse button, finger id, gamepad button or axis
    Vector2 position{0.0f};   // mouse and touch events; wheel: the scroll amount (y up is away from the user)
    float value = 0;          // gamepad axis value
    std::string text;         // text events
};

class Input {
public:
    // Queues an event for the next Input phase (or the current one, when called from inside it before
    // the queue is applied).
    static void Post(InputEvent event);

    // Injection, as tests and scripted runs drive the game.
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseDown(MouseButton button, Vector2 position);
    static void InjectMouseUp(MouseButton button, Vector2 position);
    static void InjectMouseWheel(Vector2 delta);
    static void InjectTouchDown(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchUp(int fingerId, Vector2 position);
    static void InjectGamepadConnected(bool connected);
    static void InjectGamepadButton(GamepadButton button, bool down);
    static void InjectGamepadAxis(GamepadAxis axis, float value);
    static void InjectGamepadStick(int stick, Vector2 value);  // 0 left, 1 right
    static void InjectText(std::string utf8);
    static void InjectComposition(std::string utf8);

    // Keyboard.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static bool keyboardUpdatedThisFrame();
    // Text typed this frame, and the input method's current composition.
    static const std::string& inputString();
    static const std::string& compositionString();

    // Mouse.
    static bool mousePresent();  // a mouse event has been seen
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Touches, in the order they began. An ended touch is listed for one frame with phase Ended.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static std::optional<Touch> FindTouch(int fingerId);

    static const Gamepad& gamepad();

    // Whether a text field wants text and composition events (the window turns the input method on).
    static void SetTextInputWanted(bool wanted);
    static bool textInputWanted();

    // Registers the Input-phase system; the first posted event does it too.
    static void Install();
    // Applies the queue now. The Input phase calls it; tests that run no frame may too.
    static void Update();
    static void Reset();
};

}  // namespace engine
