#pragma once
// One placeable item of a world's catalogue. Its pool exists while its world is the active one.
#include <memory>
#include <string>

#include "framework/pool/Pool.hpp"

namespace engine {
class AssetReader;
}

enum class LevelItemType : int { Obstacle = 0, Environment = 1 };

class LevelItem {
public:
    // A pool of the template named "WorldItem_" + the template's name.
    void OnWorldLoaded();
    // The pool destroyed through the pool manager.
    void OnWorldUnloaded();

    const std::string& Prefab() const { return prefab; }
    int Hash() const { return hash; }
    LevelItemType Type() const { return type; }
    Corvane::Pool* Pool() const { return pool.get(); }

    void Read(const engine::AssetReader& reader);

    std::string prefab;  // object template
    int hash = 0;
    LevelItemType type = LevelItemType::Obstacle;

private:
    std::unique_ptr<Corvane::Pool> pool;
};
