/*
 * Reduces a colour to red, green and blue, dropping its alpha.
 */
#include "GlUtil.hpp"

namespace engine::gl::detail {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace engine::gl::detail
