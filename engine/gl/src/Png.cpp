/*
 * Writes an RGBA image as a PNG after checking that its byte count fits its size, which keeps the
 * row copies in range.
 */
#include "engine/gl/Png.hpp"

#include <stb_image_write.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine::gl {

bool WritePng(const std::string& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        Log::Error("Screenshot: no picture to write to " + path);
        return false;
    }
    const size_t stride = size_t(image.width) * 4;
    std::vector<uint8_t> topDown(image.pixels.size());
    // PNG rows start at the top and the image's at the bottom: with height 3, output rows 0, 1, 2
    // come from rows 2, 1, 0.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + std::ptrdiff_t(size_t(image.height - 1 - y) * stride), stride,
                    topDown.begin() + std::ptrdiff_t(size_t(y) * stride));
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, topDown.data(), int(stride))) {
        Log::Error("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine::gl
