#pragma once
// Placement of one enemy in a room: kind, elite flag, pose and patrol points (world space).
#include <cstddef>
#include <vector>

#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyType.hpp"

namespace engine {
class AssetReader;
}

struct EnemyEntityData {
    ::EnemyType EnemyType = ::EnemyType::Pistol;
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f};
    bool IsElite = false;
    std::vector<engine::Vector3> PathPoints;

    EnemyEntityData() = default;
    EnemyEntityData(::EnemyType type, bool isElite, std::vector<engine::Vector3> pathPoints, engine::Vector3 position,
                    engine::Quaternion rotation, engine::Vector3 scale)
        : EnemyType(type), Position(position), Rotation(rotation), Scale(scale), IsElite(isElite),
          PathPoints(std::move(pathPoints)) {}

    // Where the room places the enemy: between its first two patrol points when it has two or more,
    // else at its own position.
    engine::Vector3 StartPosition() const {
        return PathPoints.size() >= 2 ? (PathPoints[0] + PathPoints[1]) * 0.5f : Position;
    }

    friend bool operator==(const EnemyEntityData&, const EnemyEntityData&) = default;
    size_t GetHashCode() const;
    // {"EnemyType": name or number, "Position", "Rotation" (Euler degrees), "Scale", "IsElite", "PathPoints"}
    void Read(const engine::AssetReader& reader);
};
