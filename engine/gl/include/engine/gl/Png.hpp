#pragma once
// PNG files of RGBA pixels (screenshots).
#include <string>

#include "engine/gl/SpriteRaster.hpp"

namespace engine::gl {

// Writes `image` (rows from the bottom) top row first, as image files expect. False (logged) on failure.
bool WritePng(const std::string& path, const RgbaImage& image);

}  // namespace engine::gl
