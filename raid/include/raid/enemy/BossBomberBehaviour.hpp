#pragma once
// The bomber boss: absent until the player comes near (hidden, untouchable, not targeted, yet not dead),
// then it lands, lobs arcing bombs at the player from mid range and kicks at close range. Its machine
// is BossStateMachine; the entrance, the bombs and the kick are timed by its animation events (Enter:
// BossEnterFall, BossEnterFallFinished; Attack: Hit, one bomb each; Kick: BossKick; steps and the death
// fall).
//
// Its death drops what it carries (and the heal roll) and leaves a searchable body of the Boss tier.
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/GameObject.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

class BossBombBehaviour;

class BossBomberBehaviour : public BaseEnemyBehavior {
public:
    static constexpr float BombFlightTime = 1.0f;      // seconds from the throw to the landing
    static constexpr float HitColliderDelay = 0.4f;    // seconds after the landing before bullets meet it
    static constexpr int BombSpreadMin = -4;            // later bombs land this many whole metres off
    static constexpr int BombSpreadMax = 3;
    static constexpr float TurnRate = 50.0f;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void FixedUpdate() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;
    // Ignored while hidden or dead; a hit it survives plays a hit reaction.
    void TakeDamage(float damage, engine::Vector3 projectilePosition, engine::Vector3 projectileDirection) override;
    void OnDeath() override;
    void Attack() override {}
    bool IsAbsent() const override { return hidden; }

    // --- the states' actions
    // Shows the boss and plays its entrance.
    void Enter();
    void Idle();
    void ChasePlayer();
    // A bomb attack of `shotsPerAttempt` bombs; the first lands where the player stands now.
    void PerformHit();
    void PerformKick();
    // From a bomb that went off; `playerHitted` when it hurt the player.
    void OnBombExploded(BossBombBehaviour* bossBombBehaviour, bool playerHitted);

    bool IsHidden() const { return hidden; }
    float KickDistance() const { return kickDistance; }
    float AttackDistanceMin() const { return attackDistanceMin; }
    float AttackDistanceMax() const { return attackDistanceMax; }
    float HitCooldown() const { return hitCooldown; }
    engine::Vector3 BombPoint() const { return bombPoint; }
    int ShotsLeft() const { return shotsAmount; }
    // Distance to the player on the ground; infinite without one.
    float DistanceToTarget() const;

    // The entrance is over.
    engine::Event<> OnEntered;

    // --- editor fields
    std::vector<engine::Ref<engine::GameObject>> graphicsObject;  // the boss's visible parts
    std::string bulletPrefab;                                     // the bomb template
    int shotsPerAttempt = 3;
    float attackDistanceMin = 4.0f;
    float attackDistanceMax = 12.0f;
    float kickDistance = 2.5f;
    float hitCooldown = 2.0f;  // seconds of one attack or kick
    engine::AnimationCurve yBombMovementCurve;
    float bombExplosionDuration = 1.2f;  // seconds from landing to explosion
    float bombExplosionRadius = 2.5f;
    float bombShakeDistance = 8.0f;
    engine::Ref<engine::Transform> weaponHolderTransform;
    engine::Ref<engine::Transform> weaponTransform;
    engine::Ref<engine::Transform> shootPointTransform;
    engine::Ref<engine::ParticleSystem> shootParticleSystem;
    engine::Ref<engine::Transform> leftFootTransform;
    engine::Ref<engine::Transform> rightFootTransform;
    engine::Ref<engine::Transform> backTransform;
    engine::Ref<engine::Collider> bossCollider;
    engine::Ref<WeaponRigBehavior> weaponRigBehavior;

private:
    void OnLanded();
    void ThrowBomb();
    void SetGraphicsVisible(bool visible);
    void SetHealthBarVisible(bool visible);
    void PlayParticleAt(int hash, engine::Transform* at) const;

    float sqrSpeed = 1.0f;
    engine::Vector3 bombPoint{0.0f};
    int shotsAmount = 0;
    bool hidden = false;
    Corvane::TweenCasePtr hitColliderCase;
};
