#pragma once
// One enemy kind: its template object, its stats and its icon.
#include <string>

#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyStats.hpp"
#include "raid/enemy/EnemyType.hpp"

namespace engine {
class AssetReader;
}

struct EnemyData {
    EnemyType enemyType = EnemyType::Pistol;
    std::string prefab;  // object template of the enemy
    EnemyStats stats;
    std::string icon;  // sprite name
    engine::Color iconTint{1.0f, 1.0f, 1.0f, 1.0f};

    EnemyType GetEnemyType() const { return enemyType; }
    const std::string& Prefab() const { return prefab; }
    const EnemyStats& Stats() const { return stats; }
    const std::string& Icon() const { return icon; }
    engine::Color IconTint() const { return iconTint; }

    void Read(const engine::AssetReader& reader);
};
