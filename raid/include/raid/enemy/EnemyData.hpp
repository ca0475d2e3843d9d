#pragma once
// One enemy kind: its template object, its stats and its icon.
//
// Face for the raid boot: the editor values. The enemies owner adds the rescale (calculated values,
// the difficulty preset and the Hp/Damage/HpForPlayer properties).
#include <string>

#include "engine/core/Math.hpp"
#include "framework/core/DuoTypes.hpp"
#include "raid/enemy/EnemyType.hpp"

namespace engine {
class AssetReader;
}

struct EnemyStats {
    float hp = 100.0f;  // base health relation
    float visionRange = 10.0f;
    float attackDistance = 6.0f;
    float fleeDistance = 0.0f;
    Corvane::DuoInt damage{5, 10};
    float aimDuration = 0.5f;
    float moveSpeed = 3.5f;
    float patrollingSpeed = 1.5f;
    float patrollingMutliplier = 1.0f;
    float patrollingIdleDuration = 2.0f;
    float angularSpeed = 360.0f;
    float preferedDistanceToPlayer = 1.0f;
    int level = 1;
    float eliteHealthMult = 2.0f;
    float eliteDamageMult = 1.5f;
    Corvane::DuoInt healForPlayer{5, 10};
    float targetRingSize = 1.0f;
    float hitTextOffsetY = 17.0f;
    float hitTextOffsetForward = 0.0f;

    void Read(const engine::AssetReader& reader);
};

struct EnemyData {
    EnemyType enemyType = EnemyType::Pistol;
    std::string prefab;  // object template of the enemy
    EnemyStats stats;
    std::string icon;    // sprite name
    engine::Color iconTint{1.0f, 1.0f, 1.0f, 1.0f};

    EnemyType GetEnemyType() const { return enemyType; }
    const std::string& Prefab() const { return prefab; }
    const EnemyStats& Stats() const { return stats; }

    void Read(const engine::AssetReader& reader);
};
