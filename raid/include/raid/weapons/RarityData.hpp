#pragma once
// The display of one rarity: its name and the colours of its frame and text.
#include <string>

#include "engine/core/Math.hpp"
#include "raid/weapons/Rarity.hpp"

namespace engine {
class AssetReader;
}

struct RarityData {
    Rarity rarity = Rarity::Common;
    std::string name;  // display text
    engine::Color mainColor = engine::Color::white();
    engine::Color textColor = engine::Color::white();

    // {"rarity": number or name, "name", "mainColor", "textColor"}
    void Read(const engine::AssetReader& reader);
};
