#pragma once
// The numbers of one enemy kind: the editor values, and the values of the rescale to the player's
// strength and the difficulty preset. The shared records are read-only; the rescale works on the
// enemies service's per-run copy of them (EnemyController::Database).
#include <vector>

#include "framework/core/DuoTypes.hpp"
#include "raid/balance/DifficultySettings.hpp"

namespace engine {
class AssetReader;
}

class WeaponData;

// How many hits of `weapon` at its second upgrade the enemy's base health is worth.
struct HpToWeaponRelation {
    const WeaponData* weapon = nullptr;
    float enemyHpToCreatureDmg = 0.0f;
};

struct EnemyStats {
    float hp = 100.0f;  // base health relation
    int calculatedHp = 100;
    float visionRange = 10.0f;
    float attackDistance = 6.0f;
    float fleeDistance = 0.0f;
    Corvane::DuoInt damage{5, 10};
    Corvane::DuoInt calculatedDamage{5, 10};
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
    Corvane::DuoInt calculatedHpForPlayer{5, 10};
    float targetRingSize = 1.0f;
    float hitTextOffsetY = 17.0f;
    float hitTextOffsetForward = 0.0f;

    // Run-time values of the rescale.
    float enemyDmgToPlayerHp = 0.0f;
    std::vector<HpToWeaponRelation> enemyHpToCreatureDmgRelations;
    float restoredHpToDamage = 0.0f;
    float creatureDamage = 0.0f;
    DifficultySettings difficulty;
    bool rescaled = false;

    // Health, damage range and heal drop with the difficulty preset applied. Until the first rescale
    // they are the editor values.
    float Hp() const;
    Corvane::DuoInt Damage() const;
    Corvane::DuoInt HpForPlayer() const;
    bool IsRescaled() const { return rescaled; }

    // The relations to the player's base health and to every weapon of the weapons service. Inputs the
    // formulas cannot divide by leave the relation at 0, which the rescale reads as "keep unscaled".
    void InitStatsRelation(int baseCreatureHealth);
    // Health, damage and heal for the player's current health and gun damage, under `preset`. Each value
    // whose relation is unusable keeps its editor value.
    void SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& preset);
    // The calculated values back to the editor values, no preset, not rescaled.
    void ResetCalculated();

    // Reads the editor values; a value the game would divide by or that breaks a fight (speeds, health,
    // damage and heal midpoints at or below 0, multipliers at or below 0) is logged and keeps its default.
    void Read(const engine::AssetReader& reader);
};
