#pragma once
// Textures packed with many small pictures: glyphs (one coverage byte a pixel) and sprites (RGBA).
// Rows of pictures are filled left to right, a new row starting above the tallest picture of the last.
// When a picture no longer fits, the atlas is emptied at the start of the next frame and refilled with
// what is drawn then.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine::gl::detail {

struct AtlasSlot {
    Vector2 uvMin{0.0f}, uvMax{0.0f};
    int width = 0, height = 0;
};

class Atlas {
public:
    ~Atlas();
    void Init(int size, int channels);  // 1: coverage, 4: RGBA
    // Rows from the bottom. False when it does not fit (the atlas is then emptied next frame).
    bool Place(int w, int h, const uint8_t* pixels, AtlasSlot& out);
    // Empties the atlas when it ran full during the last frame. True when it did.
    bool BeginFrame();
    GLuint texture() const { return texture_; }
    uint64_t epoch() const { return epoch_; }

private:
    GLuint texture_ = 0;
    int size_ = 0, channels_ = 1;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
    bool full_ = false;
    uint64_t epoch_ = 0;
};

}  // namespace engine::gl::detail
