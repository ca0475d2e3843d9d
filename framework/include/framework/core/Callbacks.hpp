#pragma once
// The framework's callback signatures, passed around by its services (tween completions, delayed calls,
// page and loading callbacks). One target each; where many listeners are needed, the service keeps an
// engine::Event of the same signature.
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace Corvane {

using SimpleCallback = std::function<void()>;
using SimpleBoolCallback = std::function<void(bool value)>;
using SimpleIntCallback = std::function<void(int value)>;
using SimpleFloatCallback = std::function<void(float value)>;
using SimpleStringCallback = std::function<void(const std::string& value)>;
using SimpleVector2Callback = std::function<void(engine::Vector2 value)>;

}  // namespace Corvane
