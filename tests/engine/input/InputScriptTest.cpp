/*
 * Feeds small JSON event lists to InputScript and checks what Input reports after the engine
 * frames that follow. Loading only queues events; Loop::Frame then fires those that are due, so
 * the number of frames run so far decides what a check can see. A tap names its target by path,
 * which a callback installed by the test turns into a point. Bad input shows up in return values,
 * error log lines and report counters.
 */
#include "engine/input/InputScript.hpp"

#include <nlohmann/json.hpp>

#include "EngineTest.hpp"
#include "engine/core/Report.hpp"
#include "engine/input/Input.hpp"

using namespace engine;

class InputScriptTest : public EngineTest {
protected:
    void TearDown() override {
        // The resolver is static state that would outlive the test, so it is cleared before the
        // base fixture is torn down.
        InputScript::SetTargetResolver(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(InputScriptTest, EventsFireAtTheirFrameOrTime) {
    ASSERT_TRUE(InputScript::LoadText(R"([
        {"frame": 2, "type": "keyDown", "key": "W"},
        {"time": 0.1, "type": "keyUp", "key": "W"},
        {"frame": 3, "type": "mouseDown", "button": "right", "x": 10, "y": 20},
        {"frame": 3, "type": "gamepadStick", "stick": "right", "x": 0.5, "y": -0.5},
        {"frame": 3, "type": "gamepadButton", "button": "Start"},
        {"frame": 4, "type": "text", "text": "好"}
    ])", "t.json"));
    EXPECT_EQ(InputScript::pendingCount(), 6);
    // Nothing is due in frame 1, so W must still be up; a script that fired early would fail here.
    Loop::Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Loop::Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    Loop::Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    EXPECT_EQ(Input::gamepad().rightStick(), Vector2(0.5f, -0.5f));
    EXPECT_TRUE(Input::gamepad().WasPressedThisFrame(GamepadButton::Start));
    Loop::Frame();
    EXPECT_EQ(Input::inputString(), "好");
    Loop::RunFrames(1);
    // Frame 5 is at 5 / 60 = 0.083 s, short of 0.1 s, so the timed release must still be waiting.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    Loop::RunFrames(1);  // 0.1 s is frame 6 at 60 frames a second
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(InputScript::finished());
}

TEST_F(InputScriptTest, TapLandsOnTheResolvedPointAndLiftsNextFrame) {
    InputScript::SetTargetResolver([](const std::string& path) -> std::optional<Vector2> {
        if (path == "Canvas/Button") return Vector2(40, 60);
        return std::nullopt;
    });
    ASSERT_TRUE(InputScript::LoadText(R"([
        {"frame": 1, "type": "tap", "path": "Canvas/Button"},
        {"frame": 3, "type": "tap", "path": "Canvas/Button", "with": "mouse"},
        {"frame": 5, "type": "tap", "path": "Canvas/Missing"}
    ])", "t.json"));
    Loop::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 60));
    Loop::Frame();
    // The script holds no lift event: a single tap entry presses in frame 1 and releases in frame
    // 2. The mouse tap does the same in frames 3 and 4.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Loop::Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Loop::Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Loop::Frame();
    EXPECT_TRUE(Log::Contains("no active object at \"Canvas/Missing\"", LogLevel::Error));
    const nlohmann::json report = Report::Build()["inputScript"];
    // A tap that finds nothing still counts as fired, so three entries give 3 fired and 1 missed.
    EXPECT_EQ(report.value("fired", 0), 3);
    EXPECT_EQ(report.value("missedTaps", 0), 1) << "a run's report tells that a tap found nothing";
}

TEST_F(InputScriptTest, MalformedEventsAreLoggedAndSkipped) {
    struct Case {
        const char* event;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "keyDown", "key": "W"})", "needs \"frame\" or \"time\""},
        {R"({"frame": -1, "type": "keyDown", "key": "W"})", "\"frame\" must be a whole number"},
        {R"({"frame": 1, "type": "keyDown", "key": "Nope"})", "unknown \"key\""},
        {R"({"frame": 1, "type": "touchDown", "x": 1})", "needs \"x\" and \"y\""},
        {R"({"frame": 1, "type": "fly"})", "unknown type \"fly\""},
        {R"({"frame": 1, "type": "gamepadButton", "button": "Z"})", "unknown \"button\""},
        {R"(42)", "expected an object"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        // The good event behind the bad one shows that loading goes on past index 0. No frame runs
        // between cases, so a count of 1 also proves that a load drops the Q left over from the
        // previous list.
        ASSERT_TRUE(InputScript::LoadText(std::string("[") + c.event + R"(, {"frame": 1, "type": "keyDown", "key": "Q"}])", "bad.json"));
        EXPECT_TRUE(Log::Contains(std::string("bad.json: event 0: ") + c.message, LogLevel::Error)) << c.event;
        EXPECT_EQ(InputScript::pendingCount(), 1) << c.event;
    }
    EXPECT_FALSE(InputScript::LoadText("{not json", "broken.json"));
    EXPECT_TRUE(Log::Contains("broken.json: not a JSON list of events", LogLevel::Error));
    EXPECT_FALSE(InputScript::LoadFile(TempDir() + "/missing.json"));
}

TEST_F(InputScriptTest, DeeplyNestedFilesAreRefusedBeforeAnythingWalksThem) {
    // Deep enough that copying the events recursively would run out of stack.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    const std::string prefix = R"({"events": [{"frame": 1, "type": "keyDown", "key": "W", "note": )";
    // The nesting sits in a field that a key event has no use for, yet it counts: the limit covers
    // the whole document.
    EXPECT_FALSE(InputScript::LoadText(prefix + deep + "}]}", "deep.json"));
    EXPECT_TRUE(Log::Contains("deep.json: not a JSON list of events: values are nested more than 64 deep", LogLevel::Error));
    EXPECT_FALSE(InputScript::LoadText(deep, "deep-list.json"));
    EXPECT_EQ(InputScript::pendingCount(), 0);

    // The outer object, the list and the event leave 61 levels for a field.
    const std::string fits = std::string(61, '[') + std::string(61, ']');
    // 3 + 61 = 64 lies exactly on the limit, so an off-by-one in the depth check would fail here.
    ASSERT_TRUE(InputScript::LoadText(prefix + fits + "}]}", "fits.json"));
    EXPECT_EQ(InputScript::pendingCount(), 1);
}
