/*
 * Holds an ordered list of sprites and finds them by index or name.
 */
#include "engine/ui/SpriteSheet.hpp"

#include "engine/assets/AssetReader.hpp"

namespace engine::ui {

void SpriteSheet::Read(AssetReader& r) { r.Refs("sprites", sprites); }

Sprite* SpriteSheet::At(int index) const {
    return index >= 0 && size_t(index) < sprites.size() ? sprites[size_t(index)].get() : nullptr;
}

// The first match wins when names repeat.
int SpriteSheet::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].name() == name) return int(i);
    return -1;
}

// An unknown name gives -1, which At turns into null.
Sprite* SpriteSheet::Named(const std::string& name) const { return At(IndexOf(name)); }

}  // namespace engine::ui
