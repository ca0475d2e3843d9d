#pragma once
// A chest preset of the game settings: the chest's object template and its type.
#include <string>

#include "raid/chest/ChestEntityData.hpp"

namespace engine {
class AssetReader;
}

struct ChestData {
    std::string prefab;  // object template
    LevelChestType type = LevelChestType::Standart;

    const std::string& Prefab() const { return prefab; }
    LevelChestType Type() const { return type; }
    void Init() {}
    void Unload() {}
    void Read(const engine::AssetReader& reader);
};
