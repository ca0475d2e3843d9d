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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, size, size, 0, fmt, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool Atlas::Place(int w, int h, const uint8_t* pixels, AtlasSlot& out) {
    const int pad = 2;  // keeps linear filtering from reaching the neighbours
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
    ++epoch_;
    return true;
}

void GlyphAtlas::BeginFrame() {
    if (atlas_.BeginFrame()) entries_.clear();
}

const GlyphAtlas::Entry* GlyphAtlas::Get(const Font& font, char32_t c, int pixelSize, bool bold) {
    uint64_t key = uint64_t(c) | uint64_t(pixelSize & 0x7fff) << 32 | uint64_t(bold) << 48;
    auto it = entries_.find(key);
    if (it != entries_.end()) return &it->second;
    GlyphBitmap g = font.Render(c, pixelSize, bold);
    Entry e;
    e.left = g.left;
    e.top = g.top;
    e.blank = g.width == 0 || g.height == 0;
    if (!e.blank) {
        // FreeType rows run from the top; the atlas keeps GL's bottom-up order.
        std::vector<uint8_t> flipped(g.pixels.size());
        for (int y = 0; y < g.height; ++y)
            std::copy_n(g.pixels.begin() + std::ptrdiff_t(y) * g.width, g.width,
                        flipped.begin() + std::ptrdiff_t(g.height - 1 - y) * g.width);
        if (!atlas_.Place(g.width, g.height, flipped.data(), e.slot)) return nullptr;
    }
    return &entries_.emplace(key, e).first->second;
}

void SpriteAtlas::BeginFrame() {
    if (atlas_.BeginFrame()) entries_.clear();
}

const AtlasSlot* SpriteAtlas::Get(const ui::Sprite& s, const Font* font) {
    // Everything the picture is drawn from; a sprite changed in code is drawn again.
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d|%g|%g|%g|%g|%g|%g|%g|%g|%g|%g|%g|%g|%d", int(s.shape), s.rect.width,
                  s.rect.height, s.color.r, s.color.g, s.color.b, s.color.a, s.cornerRadius, s.outline, s.labelColor.r,
                  s.labelColor.g, s.labelColor.b, s.labelColor.a, font != nullptr);
    std::string look = std::string(buf) + "|" + s.label;
    auto it = entries_.find(s.GetInstanceID());
    if (it != entries_.end() && it->second.look == look) return &it->second.slot;
    RgbaImage img = RasterizeSprite(s, font);
    Entry e;
    e.look = std::move(look);
    if (!atlas_.Place(img.width, img.height, img.pixels.data(), e.slot)) return nullptr;
    return &(entries_[s.GetInstanceID()] = std::move(e)).slot;
}

}  // namespace engine::gl::detail
