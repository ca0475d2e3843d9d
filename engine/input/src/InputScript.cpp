/*
 * Parses a JSON script into a list of events and posts each one to Input when its frame or time
 * comes. LoadText checks every entry up front and registers Step, which runs in the Input phase
 * ahead of the system that empties the queue. Step first lifts the taps of its previous run, then
 * hands each due event to Fire, which posts it or, for a tap, looks up its target. All of this
 * works on one shared ScriptState, so only one script runs at a time.
 */
#include "engine/input/InputScript.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Report.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

// Parse fills exactly one of frame and time. For taps and sticks the event's type keeps its
// default, so Fire must check those two cases before posting it.
struct ScriptEvent {
    std::optional<int> frame;
    std::optional<double> time;
    InputEvent event;
    std::string tapPath;  // set for taps
    bool tapWithMouse = false;
    int tapFinger = 0;
    int stick = -1;  // a stick event moves both axes of stick 0 or 1 to event.position
};

// Remembers where a tap landed, so that the lift happens at the same point even if the object has
// moved since.
struct Release {
    bool mouse;
    int finger;
    Vector2 at;
};

struct ScriptState {
    std::string source;
    std::vector<ScriptEvent> events;
    // Counts events that came due, including taps that missed, so a missed tap cannot keep the
    // script from finishing.
    size_t fired = 0;
    size_t missed = 0;  // taps that found no object at their path
    // One flag per event, in step with events. A list need not be sorted by time, so a single
    // position in it would not do.
    std::vector<bool> done;
    std::vector<Release> releases;  // taps lift on the frame after they land
    InputScript::TargetResolver resolver;
    // Handle of the registered Step system; 0 means none.
    int system = 0;
    bool hookAdded = false;
};

ScriptState& S() {
    static ScriptState s;
    return s;
}

// Null when the key is absent or not a string. The pointer belongs to the JSON value and must not
// outlive it.
const char* Str(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get_ref<const std::string&>().c_str() : nullptr;
}

// False when the key is missing, not a number or not finite. A missing key leaves the caller's
// default in out.
bool Num(const nlohmann::json& o, const char* key, double& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

bool Point(const nlohmann::json& o, Vector2& out) {
    double x = 0, y = 0;
    if (!Num(o, "x", x) || !Num(o, "y", y)) return false;
    out = Vector2(float(x), float(y));
    return true;
}

// Nothing on success, else what is wrong with the event.
std::optional<std::string> Parse(const nlohmann::json& o, ScriptEvent& ev) {
    using T = InputEvent::Type;
    if (!o.is_object()) return "expected an object";
    double when = 0;
    // "frame" wins when both are given, and a bad "frame" is an error even if "time" is good.
    if (o.contains("frame")) {
        if (!o["frame"].is_number_integer() || o["frame"].get<int64_t>() < 0) return "\"frame\" must be a whole number";
        // Capped at 2^30 so that a huge number still fits an int.
        ev.frame = int(std::min<int64_t>(o["frame"].get<int64_t>(), 1 << 30));
    } else if (Num(o, "time", when) && when >= 0) {
        ev.time = when;
    } else {
        return "needs \"frame\" or \"time\"";
    }
    const char* type = Str(o, "type");
    if (!type) return "needs a \"type\"";
    std::string t = type;
    InputEvent& e = ev.event;
    if (t == "keyDown" || t == "keyUp") {
        const char* key = Str(o, "key");
        // A missing key name ends up as None, so it gets the same error as an unknown one.
        KeyCode k = key ? KeyCodeFromName(key) : KeyCode::None;
        if (k == KeyCode::None) return "unknown \"key\"";
        e.type = t == "keyDown" ? T::KeyDown : T::KeyUp;
        e.code = int(k);
    } else if (t == "mouseDown" || t == "mouseUp" || t == "mouseMove") {
        if (!Point(o, e.position)) return "needs \"x\" and \"y\"";
        // The button defaults to left. It is checked for mouseMove as well, so a bad name there
        // rejects the event.
        std::string b = Str(o, "button") ? Str(o, "button") : "left";
        e.code = b == "left" ? 0 : b == "right" ? 1 : b == "middle" ? 2 : -1;
        if (e.code < 0) return "unknown \"button\"";
        e.type = t == "mouseDown" ? T::MouseDown : t == "mouseUp" ? T::MouseUp : T::MouseMove;
    } else if (t == "mouseWheel") {
        if (!Point(o, e.position)) return "needs \"x\" and \"y\"";
        e.type = T::MouseWheel;
    } else if (t == "touchDown" || t == "touchMove" || t == "touchUp") {
        double id = 0;
        if (!Point(o, e.position)) return "needs \"x\" and \"y\"";
        // The id is optional and defaults to finger 0. A fraction is cut off: 2.7 becomes finger
        // 2.
        if (o.contains("id") && (!Num(o, "id", id) || id < 0 || id > 255)) return "\"id\" must be 0..255";
        e.code = int(id);
        e.type = t == "touchDown" ? T::TouchDown : t == "touchUp" ? T::TouchUp : T::TouchMove;
    } else if (t == "tap") {
        const char* path = Str(o, "path");
        if (!path || !*path) return "needs a \"path\"";
        // Only the path is stored; the object is looked up when the tap fires, so it need not
        // exist at load time.
        ev.tapPath = path;
        const char* with = Str(o, "with");
        ev.tapWithMouse = with && std::string(with) == "mouse";
        double id = 0;
        if (o.contains("id") && (!Num(o, "id", id) || id < 0 || id > 255)) return "\"id\" must be 0..255";
        ev.tapFinger = int(id);
    } else if (t == "gamepadConnect") {
        // Leaving out "connected" means true.
        bool c = !o.contains("connected") || (o["connected"].is_boolean() && o["connected"].get<bool>());
        e.type = c ? T::GamepadConnected : T::GamepadDisconnected;
    } else if (t == "gamepadStick") {
        std::string s = Str(o, "stick") ? Str(o, "stick") : "left";
        if (s != "left" && s != "right") return "\"stick\" must be \"left\" or \"right\"";
        if (!Point(o, e.position)) return "needs \"x\" and \"y\"";
        // One InputEvent holds a single axis, so the stick number is kept aside and Fire sends
        // both axes.
        ev.stick = s == "left" ? 0 : 1;
    } else if (t == "gamepadTrigger") {
        std::string s = Str(o, "trigger") ? Str(o, "trigger") : "";
        double v = 0;
        if (s != "left" && s != "right") return "\"trigger\" must be \"left\" or \"right\"";
        if (!Num(o, "value", v)) return "needs a \"value\"";
        e.type = T::GamepadAxis;
        e.code = s == "left" ? int(GamepadAxis::LeftTrigger) : int(GamepadAxis::RightTrigger);
        // The range is not checked here; Input clamps trigger values to 0..1 when it applies them.
        e.value = float(v);
    } else if (t == "gamepadButton") {
        const char* name = Str(o, "button");
        bool ok = false;
        // With no name the lookup is skipped and ok stays false, so the placeholder A is never
        // used.
        GamepadButton b = name ? GamepadButtonFromName(name, &ok) : GamepadButton::A;
        if (!ok) return "unknown \"button\"";
        bool down = !o.contains("down") || (o["down"].is_boolean() && o["down"].get<bool>());
        e.type = down ? T::GamepadButtonDown : T::GamepadButtonUp;
        e.code = int(b);
    } else if (t == "text") {
        const char* text = Str(o, "text");
        if (!text) return "needs a \"text\"";
        e.type = T::TextInput;
        e.text = text;
    } else {
        return "unknown type \"" + t + "\"";
    }
    return std::nullopt;
}

void Fire(const ScriptEvent& ev) {
    ScriptState& s = S();
    if (!ev.tapPath.empty()) {
        // Without a resolver each tap counts as missed.
        std::optional<Vector2> at = s.resolver ? s.resolver(ev.tapPath) : std::nullopt;
        if (!at) {
            Log::Error("[Input Script]: no active object at \"" + ev.tapPath + "\" to tap");
            ++s.missed;
            return;
        }
        if (ev.tapWithMouse) {
            // The move goes first, so the pointer is already on the target when the press is
            // applied.
            Input::InjectMouseMove(*at);
            Input::InjectMouseDown(MouseButton::Left, *at);
        } else {
            Input::InjectTouchDown(ev.tapFinger, *at);
        }
        // Step sends the lift on its next run: a tap fired on frame 40 goes up on frame 41.
        s.releases.push_back(Release{ev.tapWithMouse, ev.tapFinger, *at});
        return;
    }
    if (ev.stick >= 0)
        Input::InjectGamepadStick(ev.stick, ev.event.position);
    else
        Input::Post(ev.event);
}

// Lifts go out before new events, so two taps with the same finger on successive frames arrive as
// down, up, down.
void Step() {
    ScriptState& s = S();
    for (const Release& r : s.releases) {
        if (r.mouse)
            Input::InjectMouseUp(MouseButton::Left, r.at);
        else
            Input::InjectTouchUp(r.finger, r.at);
    }
    // Cleared before the loop, because Fire adds this frame's taps to the same list.
    s.releases.clear();
    const int frame = Time::frameCount();
    const double now = double(Time::unscaledTime());
    for (size_t i = 0; i < s.events.size(); ++i) {
        if (s.done[i]) continue;
        const ScriptEvent& ev = s.events[i];
        // Uses at-or-after, so an event whose exact frame was skipped still fires. The small
        // tolerance keeps rounding from delaying a timed event by a frame. Events due together
        // fire in list order.
        bool due = ev.frame ? frame >= *ev.frame : now + 1e-9 >= *ev.time;
        if (!due) continue;
        s.done[i] = true;
        ++s.fired;
        Fire(ev);
    }
}

}  // namespace

void InputScript::SetTargetResolver(TargetResolver resolver) { S().resolver = std::move(resolver); }

// A file that cannot be opened leaves the running script as it was.
bool InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("[Input Script]: cannot read " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path);
}

bool InputScript::LoadText(const std::string& text, const std::string& sourceName) {
    ScriptState& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Loop::AddResetHook([] { InputScript::Reset(); });
    }
    // The old script is dropped before the new text is parsed, so a failed load leaves none
    // running. Its Step system goes too, so two never run side by side.
    Reset();
    // Depth-bounded: a deeply nested file is refused here, before anything copies or walks it.
    std::string why;
    std::optional<nlohmann::json> parsed = JsonReader::Parse(text, &why);
    if (!parsed) {
        Log::Error("[Input Script]: " + sourceName + ": not a JSON list of events: " + why);
        return false;
    }
    nlohmann::json doc = std::move(*parsed);
    // The list is moved into a temporary first, because it is part of the document being
    // overwritten.
    if (doc.is_object() && doc.contains("events")) doc = nlohmann::json(std::move(doc["events"]));
    if (!doc.is_array()) {
        Log::Error("[Input Script]: " + sourceName + ": expected a list of events");
        return false;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        ScriptEvent ev;
        if (auto err = Parse(doc[i], ev)) {
            // The index counts entries in the file, skipped ones included, so it matches what the
            // script's writer sees.
            Log::Error("[Input Script]: " + sourceName + ": event " + std::to_string(i) + ": " + *err);
            continue;
        }
        s.events.push_back(std::move(ev));
    }
    s.source = sourceName;
    // Sized only now, when the malformed entries have been left out.
    s.done.assign(s.events.size(), false);
    // Registered now, so the first post from Step need not add a system in the middle of the Input
    // phase.
    Input::Install();
    // Before the input system applies the queue, so events act in the frame they are due.
    s.system = Loop::AddSystem(LoopPhase::Input, "input script", [] { Step(); }, -10);
    // Reads the state when the section is built, so the counts are those of that moment.
    Report::AddSection("inputScript", [] {
        const ScriptState& st = S();
        return nlohmann::json{{"file", st.source}, {"events", st.events.size()}, {"fired", st.fired}, {"missedTaps", st.missed}};
    });
    return true;
}

int InputScript::pendingCount() { return int(S().events.size() - S().fired); }
// Also waits for taps still to be lifted. True when no script is loaded.
bool InputScript::finished() { return S().fired == S().events.size() && S().releases.empty(); }

// Runs on engine reset and before each load. The resolver and the hook flag are left alone: the
// first is set once from outside, the second prevents a second hook.
void InputScript::Reset() {
    ScriptState& s = S();
    if (s.system) Loop::RemoveSystem(s.system);
    s.system = 0;
    s.events.clear();
    s.done.clear();
    s.releases.clear();
    s.fired = 0;
    s.missed = 0;
    s.source.clear();
}

}  // namespace engine
