#pragma once
// A level type's preview template for the level progression panel.
#include <string>

#include "raid/level/LevelData.hpp"

namespace engine {
class AssetReader;
}

struct LevelTypeSettings {
    LevelType levelType = LevelType::Default;
    std::string previewObject;  // object template

    void Init() {}
    void Unload() {}
    void Read(const engine::AssetReader& reader);
};
