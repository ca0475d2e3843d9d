#pragma once
// Replays a JSON list of timed input events, as `holdout --script FILE` does. Each event fires once, in
// the Input phase of the first frame at or after its "frame" (frame count) or "time" (unscaled seconds
// since start):
//   {"frame": 30, "type": "keyDown", "key": "W"}            keyDown, keyUp
//   {"time": 1.5, "type": "mouseDown", "button": "left", "x": 10, "y": 20}   mouseDown, mouseMove, mouseUp
//   {"frame": 40, "type": "mouseWheel", "x": 0, "y": -1}
//   {"frame": 40, "type": "touchDown", "id": 0, "x": 10, "y": 20}           touchDown, touchMove, touchUp
//   {"time": 2, "type": "tap", "path": "Canvas/Shop/Buy"}    touch 0 (or "with": "mouse") down on the centre of
//                                                           the object at that path, up on the next frame;
//                                                           a step "#3" is the fourth child, whatever its name
//   {"frame": 50, "type": "gamepadConnect", "connected": true}
//   {"frame": 50, "type": "gamepadStick", "stick": "left", "x": 0, "y": 1}
//   {"frame": 50, "type": "gamepadTrigger", "trigger": "right", "value": 1}
//   {"frame": 50, "type": "gamepadButton", "button": "A", "down": true}
//   {"frame": 60, "type": "text", "text": "你好"}
// Screen points are pixels from the bottom-left corner. The file may also be {"events": [...]}.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

class InputScript {
public:
    // Where a "tap" lands: the screen point of the object at a path from a scene root, or nothing when
    // there is no such active object. The UI toolkit supplies it; the setting outlives engine resets.
    using TargetResolver = std::function<std::optional<Vector2>(const std::string& path)>;
    static void SetTargetResolver(TargetResolver resolver);

    // Replaces any running script. Malformed events are logged with their index and skipped; false (with
    // a logged error) when the text is not a JSON list of events.
    static bool LoadFile(const std::string& path);
    static bool LoadText(const std::string& text, const std::string& sourceName);

    static int pendingCount();  // events not yet fired
    static bool finished();
    static void Reset();
};

}  // namespace engine
