/*
 * Turns a sprite's data into a picture once, keeps its atlas slot under the sprite's instance id,
 * and draws it again when the text built from its look differs.
 */
#include "SpriteAtlas.hpp"

#include <algorithm>
#include <vector>

#include "engine/gl/SpriteRaster.hpp"

namespace engine::gl::detail {

void SpriteAtlas::BeginFrame() {
    // The entries hold slots of this atlas, so they are dropped with its content and refilled by
    // later Get calls.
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
    // On failure an older entry keeps its old look, so the next Get tries again.
    if (!atlas_.Place(img.width, img.height, img.pixels.data(), e.slot)) return nullptr;
    return &(entries_[s.GetInstanceID()] = std::move(e)).slot;
}

}  // namespace engine::gl::detail
