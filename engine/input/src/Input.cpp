/*
 * Collects posted events in a queue and turns them into held, down and up state, normally once per
 * frame. The inject helpers all end in Post, which queues the event and registers the system that
 * calls Update if it is not there yet. Update first drops the marks of the previous frame, then
 * applies the queue in posting order. The getters read the one shared State, so their answers
 * change only when Update or Reset runs. There is no locking: posting, reading and updating belong
 * on one thread.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>

#include "engine/core/Loop.hpp"
#include "engine/input/Gamepad.hpp"

namespace engine {
namespace {

constexpr size_t kKeys = size_t(KeyCode::Count);
constexpr int kMouseButtons = 3;

// Held bits last until the opposite event; down and up bits last until the next Update.
struct State {
    std::deque<InputEvent> queue;
    std::bitset<kKeys> held, down, up;
    bool keyboardUpdated = false;
    std::string typed, composition;
    bool mousePresent = false;
    // mouseFrameStart is where the pointer stood when Update began; the frame's mouse delta is
    // measured from it.
    Vector2 mouse{0.0f}, mouseFrameStart{0.0f}, wheel{0.0f};
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    std::vector<Touch> touches;
    Gamepad pad;
    bool textWanted = false;
    bool installed = false;
    // Unlike installed, this survives Reset, because the hook it stands for is added only once.
    bool hookAdded = false;
};

// Built on first use, so an event posted during static initialisation still finds a constructed
// queue.
State& S() {
    static State s;
    return s;
}

// The queue is applied by a system of the Input phase; it is registered with the first event and again
// after every engine reset.
void EnsureInstalled() {
    State& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Loop::AddResetHook([] { Input::Reset(); });
    }
    if (s.installed) return;
    // Set before the system is added. Reset clears it, so the next post registers the system
    // again.
    s.installed = true;
    Loop::AddSystem(LoopPhase::Input, "input", [] { Input::Update(); }, 0);
}

// The pointer goes into the vector, so it is good only until a touch is added or erased.
Touch* FindTouchIn(std::vector<Touch>& list, int id) {
    for (auto& t : list)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Codes arrive as plain ints from events and callers, so each is tested here before it indexes an
// array or bitset.
bool InRange(int code, size_t count) { return code >= 0 && size_t(code) < count; }

// Marks an edge only when the state really changes, so a repeated press gives no second down. The
// arrays come in by reference because they are private to Gamepad, whose friend is Input and not
// this function.
void SetPadButton(Gamepad& pad, std::array<bool, size_t(GamepadButton::Count)>& held,
                  std::array<bool, size_t(GamepadButton::Count)>& down,
                  std::array<bool, size_t(GamepadButton::Count)>& up, int code, bool pressed, bool& changed) {
    if (!InRange(code, size_t(GamepadButton::Count)) || held[size_t(code)] == pressed) return;
    held[size_t(code)] = pressed;
    (pressed ? down : up)[size_t(code)] = true;
    changed = true;
}

}  // namespace

void Input::Install() { EnsureInstalled(); }

void Input::Post(InputEvent event) {
    EnsureInstalled();
    S().queue.push_back(std::move(event));
}

void Input::InjectKeyDown(KeyCode key) { Post({InputEvent::Type::KeyDown, int(key)}); }
void Input::InjectKeyUp(KeyCode key) { Post({InputEvent::Type::KeyUp, int(key)}); }
void Input::InjectMouseMove(Vector2 p) { Post({InputEvent::Type::MouseMove, 0, p}); }
void Input::InjectMouseDown(MouseButton b, Vector2 p) { Post({InputEvent::Type::MouseDown, int(b), p}); }
void Input::InjectMouseUp(MouseButton b, Vector2 p) { Post({InputEvent::Type::MouseUp, int(b), p}); }
void Input::InjectMouseWheel(Vector2 d) { Post({InputEvent::Type::MouseWheel, 0, d}); }
void Input::InjectTouchDown(int id, Vector2 p) { Post({InputEvent::Type::TouchDown, id, p}); }
void Input::InjectTouchMove(int id, Vector2 p) { Post({InputEvent::Type::TouchMove, id, p}); }
void Input::InjectTouchUp(int id, Vector2 p) { Post({InputEvent::Type::TouchUp, id, p}); }
void Input::InjectGamepadConnected(bool c) {
    Post({c ? InputEvent::Type::GamepadConnected : InputEvent::Type::GamepadDisconnected});
}
void Input::InjectGamepadButton(GamepadButton b, bool down) {
    Post({down ? InputEvent::Type::GamepadButtonDown : InputEvent::Type::GamepadButtonUp, int(b)});
}
void Input::InjectGamepadAxis(GamepadAxis a, float v) { Post({InputEvent::Type::GamepadAxis, int(a), {}, v}); }
// Posts one event per axis, x then y. Any stick number other than 0 means the right stick.
void Input::InjectGamepadStick(int stick, Vector2 v) {
    GamepadAxis x = stick == 0 ? GamepadAxis::LeftX : GamepadAxis::RightX;
    GamepadAxis y = stick == 0 ? GamepadAxis::LeftY : GamepadAxis::RightY;
    InjectGamepadAxis(x, v.x);
    InjectGamepadAxis(y, v.y);
}
void Input::InjectText(std::string t) { Post({InputEvent::Type::TextInput, 0, {}, 0, std::move(t)}); }
void Input::InjectComposition(std::string t) { Post({InputEvent::Type::TextEditing, 0, {}, 0, std::move(t)}); }

bool Input::GetKey(KeyCode k) { return InRange(int(k), kKeys) && S().held[size_t(k)]; }
bool Input::GetKeyDown(KeyCode k) { return InRange(int(k), kKeys) && S().down[size_t(k)]; }
bool Input::GetKeyUp(KeyCode k) { return InRange(int(k), kKeys) && S().up[size_t(k)]; }
bool Input::anyKey() { return S().held.any(); }
bool Input::anyKeyDown() { return S().down.any(); }
bool Input::keyboardUpdatedThisFrame() { return S().keyboardUpdated; }
const std::string& Input::inputString() { return S().typed; }
const std::string& Input::compositionString() { return S().composition; }

bool Input::mousePresent() { return S().mousePresent; }
Vector2 Input::mousePosition() { return S().mouse; }
// Net movement over the frame: a pointer that goes out and comes back gives zero.
Vector2 Input::mouseDelta() { return S().mouse - S().mouseFrameStart; }
Vector2 Input::mouseScrollDelta() { return S().wheel; }
bool Input::GetMouseButton(int b) { return InRange(b, kMouseButtons) && S().mouseHeld[size_t(b)]; }
bool Input::GetMouseButtonDown(int b) { return InRange(b, kMouseButtons) && S().mouseDown[size_t(b)]; }
bool Input::GetMouseButtonUp(int b) { return InRange(b, kMouseButtons) && S().mouseUp[size_t(b)]; }

int Input::touchCount() { return int(S().touches.size()); }
// A bad index gives a default Touch, which reads as finger 0 in phase Began, so check touchCount
// first.
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return i >= 0 && size_t(i) < t.size() ? t[size_t(i)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
std::optional<Touch> Input::FindTouch(int id) {
    if (Touch* t = FindTouchIn(S().touches, id)) return *t;
    return std::nullopt;
}

const Gamepad& Input::gamepad() { return S().pad; }

void Input::SetTextInputWanted(bool wanted) { S().textWanted = wanted; }
bool Input::textInputWanted() { return S().textWanted; }

// Clearing must come before the queue is applied, or the new marks would be wiped before anyone
// reads them. Running it twice in a frame ends the first call's down and up marks early.
void Input::Update() {
    State& s = S();
    // What happened last frame is over.
    s.down.reset();
    s.up.reset();
    s.keyboardUpdated = false;
    s.typed.clear();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.wheel = Vector2(0.0f);
    s.mouseFrameStart = s.mouse;
    // Finished touches go before the phases are reset below; otherwise they would turn Stationary
    // and never leave the list.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    Gamepad& pad = s.pad;
    pad.down_.fill(false);
    pad.up_.fill(false);
    pad.changed_ = false;
    // Kept for the comparison after the queue, which decides whether an axis moved.
    pad.frameStart_ = pad.axes_;

    while (!s.queue.empty()) {
        InputEvent& e = s.queue.front();
        using T = InputEvent::Type;
        // A touch that begins and ends within one frame is seen as begun this frame and ended the next,
        // so that nobody misses the press; the rest of the queue waits with it.
        if (e.type == T::TouchUp || e.type == T::TouchCancel || e.type == T::TouchDown) {
            // With down and up for finger 0 queued together, this Update lists it as Began and
            // leaves the up at the front. The next Update makes it Stationary, then Ended, and the
            // one after erases it. A new down for a finger that ended in this Update waits too, so
            // the old touch is not mistaken for one still held.
            Touch* t = FindTouchIn(s.touches, e.code);
            bool beganNow = t && t->phase == TouchPhase::Began && e.type != T::TouchDown;
            bool endedNow = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
            if (beganNow || endedNow) break;
        }
        switch (e.type) {
            case T::KeyDown:
            case T::KeyUp: {
                // Set even for key repeats and unknown keys, which change no key state.
                s.keyboardUpdated = true;
                if (!InRange(e.code, kKeys) || e.code == 0) break;
                bool pressed = e.type == T::KeyDown;
                if (s.held[size_t(e.code)] == pressed) break;  // key repeat
                // A press and release in one Update leave the key not held, with both its down and
                // up bits set.
                s.held[size_t(e.code)] = pressed;
                (pressed ? s.down : s.up)[size_t(e.code)] = true;
                break;
            }
            case T::MouseMove:
                s.mousePresent = true;
                s.mouse = e.position;
                break;
            case T::MouseDown:
            case T::MouseUp: {
                s.mousePresent = true;
                // A button event carries its own position, so a click lands correctly without a
                // move before it.
                s.mouse = e.position;
                if (!InRange(e.code, kMouseButtons)) break;
                bool pressed = e.type == T::MouseDown;
                if (s.mouseHeld[size_t(e.code)] == pressed) break;
                s.mouseHeld[size_t(e.code)] = pressed;
                (pressed ? s.mouseDown : s.mouseUp)[size_t(e.code)] = true;
                break;
            }
            case T::MouseWheel:
                s.mousePresent = true;
                // Several wheel events in one frame add up.
                s.wheel += e.position;
                break;
            case T::TouchDown:
                if (FindTouchIn(s.touches, e.code)) break;  // already down
                s.touches.push_back(Touch{e.code, TouchPhase::Began, e.position, Vector2(0.0f)});
                break;
            case T::TouchMove:
                if (Touch* t = FindTouchIn(s.touches, e.code)) {
                    // Summed over the frame's moves: x going from 10 to 14 to 17 gives 4 + 3 = 7.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A touch that began in this Update stays Began although it has moved, so the
                    // press is still seen.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                break;
            case T::TouchUp:
            case T::TouchCancel:
                if (Touch* t = FindTouchIn(s.touches, e.code)) {
                    // The lift position may differ from the last move, so its distance is counted
                    // too.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            case T::GamepadConnected:
                if (!pad.connected_) pad.changed_ = true;
                pad.connected_ = true;
                break;
            case T::GamepadDisconnected:
                if (pad.connected_) pad.changed_ = true;
                // Held buttons are released with an up mark, so code waiting for a release still
                // gets one when the pad goes away.
                for (size_t i = 0; i < pad.held_.size(); ++i)
                    if (pad.held_[i]) {
                        pad.held_[i] = false;
                        pad.up_[i] = true;
                    }
                pad.axes_.fill(0.0f);
                pad.connected_ = false;
                break;
            case T::GamepadButtonDown:
            case T::GamepadButtonUp:
                // A button or valid axis event implies a pad, so no connect event is needed first.
                pad.connected_ = true;
                SetPadButton(pad, pad.held_, pad.down_, pad.up_, e.code, e.type == T::GamepadButtonDown,
                             pad.changed_);
                break;
            case T::GamepadAxis: {
                if (!InRange(e.code, size_t(GamepadAxis::Count))) break;
                pad.connected_ = true;
                // The two triggers follow the four stick axes in the enum. They range from 0 to 1,
                // the sticks from -1 to 1.
                bool trigger = e.code >= int(GamepadAxis::LeftTrigger);
                // NaN and infinity become 0, because clamp would let NaN through.
                float v = std::isfinite(e.value) ? std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f) : 0.0f;
                pad.axes_[size_t(e.code)] = v;
                if (trigger) {
                    GamepadButton b = e.code == int(GamepadAxis::LeftTrigger) ? GamepadButton::LeftTrigger
                                                                              : GamepadButton::RightTrigger;
                    // The trigger also acts as a button: 0.5 leaves it up, 0.51 presses it. Only a
                    // crossing leaves a mark.
                    SetPadButton(pad, pad.held_, pad.down_, pad.up_, int(b), v > Gamepad::kTriggerPressPoint,
                                 pad.changed_);
                }
                break;
            }
            case T::TextInput:
                s.keyboardUpdated = true;
                s.typed += e.text;
                // Committed text takes the place of the composition that led to it.
                s.composition.clear();
                break;
            case T::TextEditing:
                s.keyboardUpdated = true;
                s.composition = e.text;
                break;
        }
        s.queue.pop_front();
    }
    // Compares the end of the frame with its start, so a move from 0.3 to 0.35 does not count, nor
    // does a swing that returns within one Update.
    for (size_t i = 0; i < pad.axes_.size(); ++i)
        if (std::fabs(pad.axes_[i] - pad.frameStart_[i]) > Gamepad::kNoiseThreshold) pad.changed_ = true;
}

// Drops queued events along with all device state. Only the hook flag is carried over, so a later
// install does not add the hook twice.
void Input::Reset() {
    State& s = S();
    bool hook = s.hookAdded;
    s = State{};
    s.hookAdded = hook;
}

}  // namespace engine
