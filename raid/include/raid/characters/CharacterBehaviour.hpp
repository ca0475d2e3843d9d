#pragma once
// The one player character of a raid scene, reached through its static instance. It moves by the
// control input, aims at the closest enemy, fires its gun, takes damage and dies; the level places,
// activates and disables it.
//
// Face for the raid boot: the static instance and IsDead, SetStats/Init/SetGraphics/SetGun as the level
// spawns it, activation once the navigation mesh is ready, placement, Disable and Reload, and a plain
// TakeDamage. The player owner fills in dressing from the equipment lists, the gun, movement, aiming,
// armour, medicine, death and revive, keeping these operations working.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/characters/IEnemyDetector.hpp"
#include "raid/characters/IHealth.hpp"
#include "raid/navigation/INavMeshAgent.hpp"

namespace engine {
class NavMeshAgent;
struct ObjectTemplate;
}  // namespace engine

class WeaponData;
struct WeaponUpgrade;

class CharacterBehaviour : public engine::Component, public IEnemyDetector, public IHealth, public INavMeshAgent {
public:
    void Awake() override;  // the agent waits switched off until the mesh is ready
    void OnDestroy() override;

    // --- listener interfaces
    void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) override;
    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return float(stats.health); }
    void OnNavMeshUpdated() override;
    // True when the damage was applied: refused while dead, inactive or invulnerable.
    virtual bool TakeDamage(float damage);

    // --- set-up by the level
    void SetStats(const CharacterStats& value);
    // Becomes the static instance; inactive until the level activates it; IsDead false.
    void Init();
    // The model from an object template (null: none); nothing when it is the current one.
    void SetGraphics(const engine::ObjectTemplate* graphicsTemplate, bool playParticle, bool playAnimation);
    void SetGun(WeaponData* weapon, const WeaponUpgrade* upgrade, bool playBounceAnimation, bool playAnimation,
                bool playParticle);
    void SetGun(WeaponData* weapon);  // its first upgrade, no effects

    // --- level flow
    // Active (unless `check` and already active) and registered for the navigation-mesh notice.
    void Activate(bool check);
    void ActivateAgent();
    void ActivateMovement();
    void Disable();
    void DisableAgent();
    // Agent off, a walk of `duration` seconds straight ahead (world forward), then Disable.
    void MoveForwardAndDisable(float duration);
    // At `position` with no rotation; the agent, when on the mesh, jumps there too.
    void SetPosition(engine::Vector3 position);
    // Back to life: full health with `resetHealth`, IsDead false, the object active.
    void Reload(bool resetHealth);

    // --- read-only
    static CharacterBehaviour* GetBehaviour();
    static engine::Transform* Transform();
    static bool IsDead();
    bool IsActive() const { return isActive; }
    bool IsMovementActive() const { return isMovementActive; }
    bool IsInvulnerable() const { return isInvulnerable; }
    bool FullHealth() const { return currentHealth >= float(stats.health); }
    const CharacterStats& Stats() const { return stats; }
    engine::NavMeshAgent* Agent() const;
    WeaponData* Weapon() const { return weapon; }
    BaseEnemyBehavior* ClosestEnemyBehaviour() const;
    bool IsCloseEnemyFound() const { return ClosestEnemyBehaviour() != nullptr; }

    // --- editor fields and state
    engine::Vector3 SpawnPos{0.0f};  // where the raid revive puts the character
    int GunIndex = 0;                 // active gun slot, 0 or 1

protected:
    CharacterStats stats;
    float currentHealth = 0.0f;
    bool isActive = false;
    bool isMovementActive = false;
    bool isInvulnerable = false;
    const engine::ObjectTemplate* graphicsPrefab = nullptr;
    engine::Ref<engine::GameObject> graphics;
    WeaponData* weapon = nullptr;
    const WeaponUpgrade* weaponUpgrade = nullptr;
    engine::Ref<BaseEnemyBehavior> closestEnemyBehaviour;
};
