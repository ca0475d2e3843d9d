#pragma once
// Small helpers shared by the passes.
#include "engine/core/Math.hpp"

namespace engine::gl::detail {

Vector3 Rgb(const Color& c);
}  // namespace engine::gl::detail
