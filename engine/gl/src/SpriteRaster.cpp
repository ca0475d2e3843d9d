#include "engine/gl/SpriteRaster.hpp"

#include <algorithm>
#include <cmath>

#include "engine/gl/Font.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::gl {
namespace {

// Signed distance in pixels from `p` (relative to the centre) to the edge of the shape with half-size
// `b`: negative inside.
float ShapeDistance(const ui::Sprite& s, Vector2 p, Vector2 b, float radius) {
    auto planes = [&](std::initializer_list<Vector2> corners) {
        // Convex polygon, corners counter-clockwise: the largest distance past any edge.
        std::vector<Vector2> c(corners);
        float d = -1e30f;
        for (size_t i = 0; i < c.size(); ++i) {
            Vector2 a = c[i], e = c[(i + 1) % c.size()] - a;
            Vector2 n = math::Normalized(Vector2(e.y, -e.x));
            d = std::max(d, glm::dot(p - a, n));
        }
        return d;
    };
    switch (s.shape) {
        case ui::SpriteShape::RoundedRect: {
            float r = std::min({radius, b.x, b.y});
            Vector2 q = glm::abs(p) - b + Vector2(r);
            return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        }
        case ui::SpriteShape::Circle: {
            float m = std::min(b.x, b.y);
            return (glm::length(p / glm::max(b, Vector2(1e-3f))) - 1.0f) * m;
        }
        case ui::SpriteShape::Diamond: return planes({{0, -b.y}, {b.x, 0}, {0, b.y}, {-b.x, 0}});
        case ui::SpriteShape::Triangle: return planes({{-b.x, -b.y}, {b.x, -b.y}, {0, b.y}});
        case ui::SpriteShape::Rect:
        default: {
            Vector2 q = glm::abs(p) - b;
            return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
        }
    }
}

uint8_t ToByte(float v) { return uint8_t(std::lround(math::Clamp01(v) * 255.0f)); }

void DrawLabel(RgbaImage& img, const ui::Sprite& s, const Font& font) {
    std::u32string text = ui::DecodeUtf8(s.label);
    if (text.empty()) return;
    float px = float(img.height) * (text.size() == 1 ? 0.62f : 0.45f);
    float width = 0;
    for (char32_t c : text) width += font.Advance(c) * px;
    const float room = float(img.width) * 0.86f;
    if (width > room && width > 0) {
        px *= room / width;
        width = room;
    }
    int size = std::max(1, int(std::lround(px)));
    float scale = float(size) / px;  // the whole pixel size changes the advances a little
    float pen = (float(img.width) - width * scale) * 0.5f;
    // Centred on the middle of the ink's usual extent, from baseline to cap height, not the line box.
    float baseline = float(img.height) * 0.5f - (font.ascender() + font.descender()) * 0.5f * float(size);
    for (char32_t c : text) {
        GlyphBitmap g = font.Render(c, size);
        int x0 = int(std::lround(pen)) + g.left;
        int yTop = int(std::lround(baseline)) + g.top;  // rows counted from the bottom
        for (int gy = 0; gy < g.height; ++gy) {
            int y = yTop - 1 - gy;
            if (y < 0 || y >= img.height) continue;
            for (int gx = 0; gx < g.width; ++gx) {
                int x = x0 + gx;
                if (x < 0 || x >= img.width) continue;
                float a = float(g.pixels[size_t(gy) * size_t(g.width) + size_t(gx)]) / 255.0f * s.labelColor.a;
                if (a <= 0) continue;
                uint8_t* p = img.At(x, y);
                float da = float(p[3]) / 255.0f, oa = a + da * (1.0f - a);
                const float lc[3] = {s.labelColor.r, s.labelColor.g, s.labelColor.b};
                for (int k = 0; k < 3; ++k) {
                    float dc = float(p[k]) / 255.0f;
                    p[k] = ToByte(oa > 0 ? (lc[k] * a + dc * da * (1.0f - a)) / oa : lc[k]);
                }
                p[3] = ToByte(oa);
            }
        }
        pen += font.Advance(c) * float(size);
    }
}

}  // namespace

RgbaImage RasterizeSprite(const ui::Sprite& s, const Font* font, int maxSide) {
    float w = std::max(1.0f, s.rect.width), h = std::max(1.0f, s.rect.height);
    // Twice the sprite's own pixels keeps edges crisp when an image is drawn larger than its sprite.
    float scale = std::min(2.0f, float(std::max(1, maxSide)) / std::max(w, h));
    RgbaImage img;
    img.width = std::max(1, int(std::lround(w * scale)));
    img.height = std::max(1, int(std::lround(h * scale)));
    img.pixels.resize(size_t(img.width) * size_t(img.height) * 4);
    const Vector2 half(float(img.width) * 0.5f, float(img.height) * 0.5f);
    const float radius = s.cornerRadius * scale, outline = s.outline * scale;
    const uint8_t rgb[3] = {ToByte(s.color.r), ToByte(s.color.g), ToByte(s.color.b)};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Vector2 p(float(x) + 0.5f - half.x, float(y) + 0.5f - half.y);
            float d = ShapeDistance(s, p, half, radius);
            if (outline > 0) d = std::max(d, -(d + outline));
            uint8_t* px = img.At(x, y);
            // Clear pixels keep the shape's colour so that filtering at the edge does not darken it.
            px[0] = rgb[0];
            px[1] = rgb[1];
            px[2] = rgb[2];
            px[3] = ToByte(math::Clamp01(0.5f - d) * s.color.a);
        }
    if (font && !s.label.empty()) DrawLabel(img, s, *font);
    return img;
}

}  // namespace engine::gl
