#pragma once
// Sprite pictures drawn from their sprite data, RGBA, packed in one atlas.
#include <string>
#include <unordered_map>

#include "Atlas.hpp"
#include "engine/gl/Font.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::gl::detail {

// Sprite pictures by sprite, redrawn when the sprite's look changes.
class SpriteAtlas {
public:
    void Init() { atlas_.Init(2048, 4); }
    void BeginFrame();
    const AtlasSlot* Get(const ui::Sprite& sprite, const Font* font);
    GLuint texture() const { return atlas_.texture(); }

private:
    struct Entry {
        AtlasSlot slot;
        std::string look;
    };
    Atlas atlas_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine::gl::detail
