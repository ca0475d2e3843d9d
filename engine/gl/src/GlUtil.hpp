#pragma once
// Small helpers shared by the passes.
#include "engine/core/Math.hpp"

namespace engine::gl::detail {

Vector3 Rgb(const Color& c);

// Draw calls issued since the frame began; every glDraw* of the passes counts itself here.
inline int& DrawCalls() {
    static int calls = 0;
    return calls;
}
}  // namespace engine::gl::detail
