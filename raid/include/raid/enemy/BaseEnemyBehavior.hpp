#pragma once
// Base of every enemy of a raid (room enemies and house enemies): kind, tier and stats, health and the
// damage it deals, hits (knockback, flash, hit text), death into a ragdoll that leaves a searchable
// body, and the queries and movement its state machine uses. An enemy counts as dead from its creation
// until Init, and again from its death; a dead enemy takes no hits and deals no damage.
//
// Events for the areas above: OnDiedEvent (any death: the level's room end, the detector),
// OnKillEvent (a killing hit: the HUD's kill feed, which reads Tier()), OnHitEvent (a hit the enemy
// survives: the HUD's hit sound), OnBodyCreatedEvent (the searchable body just placed: the loot area sets
// its container's tier), OnDropRequestedEvent (DropResources: the drop service throws each drop).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Mesh.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/characters/IHealth.hpp"
#include "raid/drop/DropData.hpp"
#include "raid/enemy/EliteCase.hpp"
#include "raid/enemy/EnemyData.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/enemy/EnemyType.hpp"
#include "raid/enemy/RagdollBehavior.hpp"
#include "raid/navigation/INavMeshAgent.hpp"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class NavMeshAgent;
class Outline;
class ParticleSystem;
class RangeSensor;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

class CharacterBehaviour;
class EnemyAnimationCallback;
class HealthbarBehaviour;
class IStateMachine;
class WeaponRigBehavior;

class BaseEnemyBehavior : public engine::Component, public IHealth, public INavMeshAgent {
public:
    static constexpr float ANIMATOR_HIT_COOLDOWN = 0.08f;
    static constexpr engine::Color HIT_OVERLAY_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr float HitFlashInterval = 0.11f;  // real seconds between flashes
    static constexpr float HitTextInterval = 0.18f;   // real seconds between hit texts
    static constexpr float BodyLifetime = 15.0f;      // scaled seconds a dead enemy stays

    // Any death, after the enemy's own death handling.
    static engine::Event<BaseEnemyBehavior*>& OnDiedEvent();
    // A hit that killed the enemy (once per enemy). A demo's own explosion is no kill.
    static engine::Event<BaseEnemyBehavior*>& OnKillEvent();
    // A hit the enemy survived.
    static engine::Event<BaseEnemyBehavior*>& OnHitEvent();
    // The searchable body (an instance of TrophyPrefab) placed where the enemy died.
    static engine::Event<BaseEnemyBehavior*, engine::GameObject*>& OnBodyCreatedEvent();
    // A drop to throw at the enemy's position (DropResources): the drop service listens.
    static engine::Event<BaseEnemyBehavior*, const DropData&>& OnDropRequestedEvent();

    BaseEnemyBehavior();
    ~BaseEnemyBehavior() override;

    void Awake() override;
    void OnDestroy() override;
    // Knockback recovery; kinds add their health bar follow.
    void FixedUpdate() override;

    // --- health holder and mesh agent
    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override;
    // The agent on, with the stopping distance, speeds and any destination asked for before the mesh.
    void OnNavMeshUpdated() override;

    // --- set-up by the room
    // Kind, tier (Elite when `isElite`; a Boss keeps its tier), look and stats from the record, which
    // must outlive the enemy (the enemies service's run copy does).
    void SetEnemyData(const EnemyData* data, bool isElite);
    void SetPatrollingPoints(std::vector<engine::Vector3> points) { patrollingPoints = std::move(points); }
    // Alive with full health; registered for the navigation-mesh notice; the machine started. Runs once
    // the room's mesh is ready (or at once for an enemy spawned active).
    virtual void Init();
    // The player died or left the room: the ragdoll's pending rest is dropped.
    virtual void OnRoomDone();
    // Before the room destroys the enemy: the health bar goes and the agent stops.
    virtual void Unload();

    // --- combat
    // Ignored while dead or for damage <= 0. A killing hit runs OnDeath and reports the kill once.
    virtual void TakeDamage(float damage, engine::Vector3 projectilePosition, engine::Vector3 projectileDirection);
    virtual void OnDeath();
    virtual engine::Vector3 GetHitTargetPos() const;
    virtual void OnAnimatorCallback(EnemyCallbackType type) = 0;
    virtual void Attack() = 0;
    // A random damage of the range, with the elite multiplier; 0 while dead.
    int GetCurrentDamage() const;
    // Ends an attack cut short (hit reaction, its state left, death): its flags clear and, while alive,
    // it counts as finished, so no state waits for an animation event that will not come.
    void InterruptAttack();

    // --- queries and movement for the state machines
    bool IsTargetInVisionRange() const;
    bool IsTargetInAttackRange() const;
    bool IsTargetInFleeRange() const;
    // A clear line from 1 m up to the target at that height within the attack distance.
    bool IsTargetInSight() const;
    void MoveToPoint(engine::Vector3 pos);
    void StopMoving();
    void SetAgentSpeed(float speed);
    void SetAnimMovementMultiplier(float speedMultiplier);
    // |agent velocity| / `speed` (0 for a speed at or below 0).
    float MovementRatio(float speed) const;
    void StartChasing() { visionRange = 9999.0f; }
    void HitAnimation(int animationIndex);
    void SetMaskPercent(float percent);
    void EnableRagdoll(float force, engine::Vector3 point);
    void PlayStartAudio();
    void InvokeOnReloadFinished() { OnReloadFinished.Invoke(); }
    void InvokeOnAttackFinished();

    // --- drops carried (the level's reward plan)
    void ResetDrop() { dropData.clear(); }
    void AddDrop(const DropData& drop) { dropData.push_back(drop); }
    const std::vector<DropData>& Drops() const { return dropData; }
    // The carried drops and, by the level's heal chance, one heal, handed to the drop service's hook.
    void DropResources();

    // --- read-only
    EnemyType GetEnemyType() const { return type; }
    EnemyTier Tier() const { return tier; }
    void SetTier(EnemyTier value) { tier = value; }
    const EnemyStats& Stats() const;
    const EnemyData* Data() const { return enemyData; }
    engine::Animator* Animator() const;
    bool IsVisible() const;
    engine::Transform* RightHandBone() const { return rightHandBone.get(); }
    engine::Transform* LeftHandBone() const { return leftHandBone.get(); }
    bool IsDead() const { return isDead; }
    // Not in the fight yet (a boss still hidden): it takes no hits and is not targeted, yet it is not dead
    // either, so nothing counts it as killed.
    virtual bool IsAbsent() const { return false; }
    engine::NavMeshAgent* NavMeshAgent() const;
    engine::Vector3 Position() const;
    engine::Quaternion Rotation() const;
    void SetRotation(engine::Quaternion rotation);
    engine::Vector3 TargetPosition() const;
    engine::Transform* Target() const { return target.get(); }
    float VisionRange() const { return visionRange; }
    HealthbarBehaviour* HealthBar() const;
    const std::vector<engine::Vector3>& PatrollingPoints() const { return patrollingPoints; }
    const RagdollBehavior& Ragdoll() const { return ragdoll; }
    IStateMachine* StateMachine() const { return stateMachine; }
    float RunningSpeed() const { return runningSpeed; }
    float WalkingSpeed() const { return walkingSpeed; }
    bool HasTakenDamage() const { return hasTakenDamage; }
    void SetHasTakenDamage(bool value) { hasTakenDamage = value; }
    float HitOffsetMult() const { return hitOffsetMult; }

    // --- state the machines and kinds share
    bool CanPursue = true;
    bool CanMove = true;
    bool IsAttacking = false;
    bool IsWalking = false;
    engine::Event<> OnTakenDamage;
    engine::Event<> OnReloadFinished;
    engine::Event<> OnAttackFinished;

    // --- editor fields
    EnemyType type = EnemyType::Pistol;
    EnemyTier tier = EnemyTier::Regular;
    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<HealthbarBehaviour> healthbarBehaviour;
    engine::Vector3 healthbarOffset{0.0f, 2.6f, 0.0f};
    engine::Ref<EnemyAnimationCallback> enemyAnimationCallback;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::Collider> baseHitCollider;
    EliteCase eliteCase;
    engine::Ref<engine::Outline> eliteOutline;  // shown for an elite
    engine::Ref<engine::RangeSensor> PlayerDetector;
    std::vector<engine::AudioClipPtr> StartClip;
    std::vector<std::shared_ptr<const engine::Mesh>> SkinMeshs;
    std::shared_ptr<engine::Material> SkinMaterial;
    std::shared_ptr<engine::Material> EliteSkinMaterial;
    std::vector<engine::Ref<WeaponRigBehavior>> weapons;
    engine::Ref<engine::Transform> rightHandBone;
    engine::Ref<engine::Transform> leftHandBone;
    float deathExplosionForce = 7000.0f;
    float deathExplosionRadius = 100.0f;
    std::string TrophyPrefab;  // object template of the searchable body; empty: none
    engine::Ref<engine::Transform> HitTarget;

protected:
    // Kind-specific flags of an attack that was cut short.
    virtual void OnAttackInterrupted() {}
    // An attack under way, started by the animator trigger `triggerHash`.
    void StartAttack(int triggerHash);
    // The health bar follows the enemy.
    void FollowHealthBar();
    // The level says gameplay runs.
    static bool IsGameplayActive();
    CharacterBehaviour* Player() const;
    void SetWeaponRigsEnabled(bool enabled);
    // Whether the death leaves the searchable body (a demo that exploded leaves none).
    virtual bool LeavesBody() const { return true; }
    // Shooting helpers of the kinds.
    static void PlayParticle(engine::ParticleSystem* particle);
    static void PlayClip(const engine::AudioClipPtr& clip, float volume = 1.0f);
    // From `from` towards the target's position at the height of `from`.
    engine::Vector3 DirectionToTargetAt(engine::Vector3 from) const;
    // Hurts the player by GetCurrentDamage(); true when the damage was applied.
    bool DamagePlayer();

    const EnemyStats* stats = nullptr;
    const EnemyData* enemyData = nullptr;
    IStateMachine* stateMachine = nullptr;  // a component of this object
    float currentHealth = 0.0f;
    bool isDead = true;
    bool chaseMode = false;
    bool hasTakenDamage = false;
    bool killReported = false;
    float runningSpeed = 0.0f;
    float walkingSpeed = 0.0f;
    float visionRange = 0.0f;
    float hitOffsetMult = 1.0f;
    float lastFlotingTextTime = -1e9f;
    float lastDamagedTime = -1e9f;
    float lastHitShineTime = -1e9f;
    float hitAnimationTime = 0.0f;
    engine::Ref<engine::Transform> target;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::CapsuleCollider> enemyCollider;
    engine::Ref<engine::Rigidbody> enemyRigidbody;
    engine::MaterialPropertyBlock hitShinePropertyBlock;
    Corvane::TweenCasePtr hitShineTweenCase;
    Corvane::TweenCasePtr ragdollCase;
    std::vector<engine::Vector3> patrollingPoints;
    std::vector<DropData> dropData;
    RagdollBehavior ragdoll;
    engine::Vector3 lastProjectilePosition{0.0f};
    bool hasPendingDestination = false;
    engine::Vector3 pendingDestination{0.0f};

private:
    void HitEffect();
    void ShowHitText(float damage);
    void SpawnBody();
};
