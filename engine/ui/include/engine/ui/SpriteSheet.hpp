#pragma once
// A sprite sheet lists sprites for inline text sprites: "sprites": ["coin", "advert", ...].
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::ui {

class SpriteSheet : public Asset {
public:
    void Read(AssetReader& reader) override;
    std::vector<AssetRef<Sprite>> sprites;
    Sprite* At(int index) const;
    Sprite* Named(const std::string& name) const;
    int IndexOf(const std::string& name) const;  // -1 when absent
};

}  // namespace engine::ui
