#pragma once
// Steps in the camp that whole-game scenarios share, played as taps of the input script by object path
// (as `holdout --script` would give them).
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/InputScript.hpp"

namespace scenario {

inline constexpr const char* kCampCanvas = "Camp Canvas/";

// A tap on the object at `path` (under the camp canvas when it starts there), on the next frame; then
// three frames for it to land.
inline bool TapAt(const std::string& path) {
    const std::string script = R"([{"frame": )" + std::to_string(engine::Time::frameCount() + 1) +
                               R"(, "type": "tap", "path": ")" + path + R"("}])";
    if (!engine::InputScript::LoadText(script, "tap")) return false;
    engine::Loop::RunFrames(3);
    return true;
}

// The first visits' newcomer popup lies over the camp's buttons: decline it and let it fade.
inline bool DeclineTheNewcomerReward() {
    if (!TapAt(std::string(kCampCanvas) + "NewcomerReward/NewcomerRewardUI/Panel/取消Button")) return false;
    engine::Loop::RunSeconds(0.5);
    return true;
}

}  // namespace scenario
