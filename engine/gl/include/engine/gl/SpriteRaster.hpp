#pragma once
// Draws a sprite without art into pixels: its shape in its colour, anti-aliased, with its label centred
// on top. The pixels go to the sprite atlas; images then stretch, slice and fill them like any texture.
#include <cstdint>
#include <vector>

#include "engine/ui/Sprite.hpp"

namespace engine::gl {

class Font;

// Straight (not premultiplied) RGBA, rows from the bottom, as GL textures take them.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// At most `maxSide` pixels on the longer side; `font` null leaves the label out.
RgbaImage RasterizeSprite(const ui::Sprite& sprite, const Font* font, int maxSide = 256);

}  // namespace engine::gl
