#pragma once
// Placement of one catalogue item of the world in a room.
#include <cstddef>

#include "engine/core/Math.hpp"

namespace engine {
class AssetReader;
}

struct ItemEntityData {
    int Hash = 0;  // key into the world's item catalogue
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f};

    ItemEntityData() = default;
    ItemEntityData(int hash, engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale)
        : Hash(hash), Position(position), Rotation(rotation), Scale(scale) {}

    friend bool operator==(const ItemEntityData&, const ItemEntityData&) = default;
    size_t GetHashCode() const;
    void Read(const engine::AssetReader& reader);
};
