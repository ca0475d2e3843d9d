#pragma once
// Placement of one object template in a room (or in every room of a world).
#include <cstddef>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class AssetReader;
}

struct CustomObjectData {
    std::string PrefabRef;  // object template name
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f};

    CustomObjectData() = default;
    CustomObjectData(std::string prefabRef, engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale)
        : PrefabRef(std::move(prefabRef)), Position(position), Rotation(rotation), Scale(scale) {}

    friend bool operator==(const CustomObjectData&, const CustomObjectData&) = default;
    size_t GetHashCode() const;
    void Read(const engine::AssetReader& reader);
};
