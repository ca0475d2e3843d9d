#pragma once
// Base of every enemy of a raid (room enemies and house enemies): kind, tier and stats, health, hits,
// death, the patrol points and the drops it carries. An enemy counts as dead from its creation until
// Init, and again from its death.
//
// Face for the level, the rooms, the player's detector and the bullets: what they call is here with the
// least behaviour. The enemies owner fills in the agent, ragdoll, state machine, hit effects, health
// bar and the searchable body, keeping these operations and their meaning.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "raid/characters/IHealth.hpp"
#include "raid/drop/DropData.hpp"
#include "raid/enemy/EnemyData.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/enemy/EnemyType.hpp"
#include "raid/navigation/INavMeshAgent.hpp"

class BaseEnemyBehavior : public engine::Component, public IHealth, public INavMeshAgent {
public:
    // Raised when an enemy dies, after its own death handling.
    static engine::Event<BaseEnemyBehavior*>& OnDiedEvent();

    void Awake() override;

    // --- health holder and mesh agent
    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override;
    void OnNavMeshUpdated() override;

    // --- set-up by the room
    // Kind, tier (Elite when `isElite`; a Boss keeps its tier) and stats from the record.
    void SetEnemyData(const EnemyData* data, bool isElite);
    void SetPatrollingPoints(std::vector<engine::Vector3> points) { patrollingPoints = std::move(points); }
    // Alive with full health; registered for the navigation-mesh notice. Runs once the room's mesh is
    // ready (or at once for an enemy spawned active).
    virtual void Init();
    // The player died or left the room.
    virtual void OnRoomDone() {}
    // Before the room destroys the enemy.
    virtual void Unload() {}

    // --- combat
    // Ignored while dead or for damage <= 0; a killing hit runs OnDeath once.
    virtual void TakeDamage(float damage, engine::Vector3 projectilePosition, engine::Vector3 projectileDirection);
    virtual void OnDeath();
    virtual engine::Vector3 GetHitTargetPos() const;
    virtual void OnAnimatorCallback(EnemyCallbackType type) = 0;
    virtual void Attack() = 0;

    // --- drops carried (the level's reward plan)
    void ResetDrop() { dropData.clear(); }
    void AddDrop(const DropData& drop) { dropData.push_back(drop); }
    const std::vector<DropData>& Drops() const { return dropData; }

    // --- read-only
    EnemyType GetEnemyType() const { return type; }
    EnemyTier Tier() const { return tier; }
    void SetTier(EnemyTier value) { tier = value; }
    const EnemyStats& Stats() const { return stats; }
    const EnemyData* Data() const { return enemyData; }
    bool IsDead() const { return isDead; }
    engine::Vector3 Position() const;
    const std::vector<engine::Vector3>& PatrollingPoints() const { return patrollingPoints; }

    // --- editor fields
    EnemyType type = EnemyType::Pistol;
    EnemyTier tier = EnemyTier::Regular;

protected:
    EnemyStats stats;
    const EnemyData* enemyData = nullptr;
    float currentHealth = 0.0f;
    bool isDead = true;
    std::vector<engine::Vector3> patrollingPoints;
    std::vector<DropData> dropData;
};
