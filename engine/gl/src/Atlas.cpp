/*
 * Packs pictures into one texture in rows, tracking the next free corner and the tallest height of
 * the current row. Init must run before Place, and all of it, the destructor included, needs the
 * GL context current.
 */
#include "Atlas.hpp"

#include <algorithm>
#include <vector>

namespace engine::gl::detail {

Atlas::~Atlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void Atlas::Init(int size, int channels) {
    size_ = size;
    channels_ = channels;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<uint8_t> clear(size_t(size) * size_t(size) * size_t(channels), 0);
    GLenum fmt = channels == 1 ? GL_RED : GL_RGBA;
    // Rows are tightly packed; the default alignment of 4 would misread one-channel rows whose
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, size, size, 0, fmt, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool Atlas::Place(int w, int h, const uint8_t* pixels, AtlasSlot& out) {
    const int pad = 2;  // keeps linear filtering from reaching the neighbours
    // A picture larger than the whole atlas is refused without marking it full, since emptying
    // would not help.
    if (w <= 0 || h <= 0 || w + pad > size_ || h + pad > size_) return false;
    if (x_ + w + pad > size_) {
        x_ = 0;
        y_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (y_ + h + pad > size_) {
        full_ = true;
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x_ + 1, y_ + 1, w, h, channels_ == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
    const float s = float(size_);
    // In an empty atlas of size 512, a 10 by 12 picture spans u from 1/512 to 11/512, and the next
    // starts its cell at x = 12.
    out.uvMin = Vector2(float(x_ + 1) / s, float(y_ + 1) / s);
    out.uvMax = Vector2(float(x_ + 1 + w) / s, float(y_ + 1 + h) / s);
    out.width = w;
    out.height = h;
    x_ += w + pad;
    rowHeight_ = std::max(rowHeight_, h + pad);
    return true;
}

bool Atlas::BeginFrame() {
    if (!full_) return false;
    full_ = false;
    x_ = y_ = rowHeight_ = 0;
    // Slots handed out earlier may now be overwritten; a changed epoch shows they are stale.
    ++epoch_;
    return true;
}

}  // namespace engine::gl::detail
