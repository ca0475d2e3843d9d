#pragma once
// The framework's callback signatures, passed around by its services (tween completions, delayed calls).
#include <functional>

namespace Corvane {

using SimpleCallback = std::function<void()>;
using SimpleFloatCallback = std::function<void(float value)>;

}  // namespace Corvane
