/*
 * Runs a boss that drops into the room, chases the player, throws volleys of bombs and kicks at
 * close range. Init leaves it hidden and marked dead; Enter shows it and starts the entrance clip,
 * whose fall event reaches OnLanded and makes it a live target. PerformHit and PerformKick start
 * an attack's animation, while the bombs and the kick damage follow from animator events in
 * OnAnimatorCallback. Each bomb reports back through OnBombExploded. The isDead flag covers both
 * an absent and a killed boss, and hidden tells the two apart.
 */
#include "raid/enemy/BossBomberBehaviour.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KillCase.hpp"
#include "RoomView.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/enemy/BossBombBehaviour.hpp"
#include "raid/enemy/WeaponRigBehavior.hpp"
#include "states/Facing.hpp"

namespace {

const int32_t kStepParticle = Corvane::NameHash("Boss Step");
const int32_t kDeathFallParticle = Corvane::NameHash("Boss Death Fall");
const int32_t kEnterFallParticle = Corvane::NameHash("Boss Enter Fall");
const int32_t kKickParticle = Corvane::NameHash("Boss Kick");

const int kAttackHash = engine::Animator::Hash("Attack");
const int kDeathHash = engine::Animator::Hash("Death");
const int kEnterHash = engine::Animator::Hash("Enter");
const int kShootingHash = engine::Animator::Hash("Shooting");
const int kKickHash = engine::Animator::Hash("Kick");
const int kRunningHash = engine::Animator::Hash("Running");
const int kMovementSpeedHash = engine::Animator::Hash("Movement Speed");

Corvane::AudioClips* Clips() { return Corvane::AudioController::AudioClips(); }

// The clip is named by a member pointer, so it is looked up at the moment of playing. A missing
// clip set or an empty entry means silence.
void Play(engine::AudioClipPtr Corvane::AudioClips::*clip, float volume) {
    if (Corvane::AudioClips* clips = Clips(); clips && clips->*clip)
        Corvane::AudioController::PlaySound(clips->*clip, volume, 1.0f);
}

}  // namespace

void BossBomberBehaviour::Awake() {
    BaseEnemyBehavior::Awake();
    // Both colliders start off; OnLanded turns the base hit collider on after a delay.
    if (engine::Collider* c = bossCollider.get()) c->SetEnabled(false);
    if (engine::Collider* c = baseHitCollider.get()) c->SetEnabled(false);
}

void BossBomberBehaviour::OnDestroy() {
    // The pending call captures this, so it is dropped before the boss is torn down.
    KillCase(hitColliderCase);
    BaseEnemyBehavior::OnDestroy();
}

void BossBomberBehaviour::Init() {
    BaseEnemyBehavior::Init();
    const float speed = Stats().moveSpeed;
    // FixedUpdate divides by this value. A speed of zero or less is replaced by 1 to keep the
    // division valid.
    sqrSpeed = speed > 0.0f ? speed * speed : 1.0f;
    if (engine::Transform* weapon = weaponTransform.get()) {
        // The local pose is zeroed after the change of parent, so the weapon sits exactly on its
        // holder.
        if (engine::Transform* holder = weaponHolderTransform.get()) weapon->SetParent(holder, false);
        weapon->SetLocalPosition(engine::Vector3(0.0f));
        weapon->SetLocalRotation(engine::math::Identity());
    }
    // Absent until the player comes near: bullets and the detector skip it (it counts as dead to
    // them), but it is no kill and the room's living list takes it again when it lands.
    hidden = true;
    isDead = true;
    // A call left from an earlier landing must not reach into the new entrance.
    KillCase(hitColliderCase);
    SetGraphicsVisible(false);
    SetHealthBarVisible(false);
    if (WeaponRigBehavior* rig = weaponRigBehavior.get()) rig->SetEnabled(true);
    if (engine::Transform* weapon = weaponTransform.get()) weapon->gameObject()->SetActive(false);
    if (engine::Collider* c = baseHitCollider.get()) c->SetEnabled(false);
}

void BossBomberBehaviour::SetGraphicsVisible(bool visible) {
    for (const auto& part : graphicsObject)
        if (engine::GameObject* go = part.get()) go->SetActive(visible);
}

void BossBomberBehaviour::SetHealthBarVisible(bool visible) {
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->gameObject()->SetActive(visible);
}

// Shows the boss but leaves isDead set, so it takes no damage until the clip's fall event calls
// OnLanded.
void BossBomberBehaviour::Enter() {
    SetGraphicsVisible(true);
    SetHealthBarVisible(true);
    if (engine::Animator* animator = Animator()) animator->Play(kEnterHash, -1, 0.0f);
}

void BossBomberBehaviour::OnLanded() {
    // Tests hidden and not isDead, because a killed boss has isDead set too and must not come back
    // to life here. A repeated fall event also stops at this line.
    if (!hidden) return;
    hidden = false;
    // Cleared before the player is offered this enemy below, since the detector skips one that
    // counts as dead.
    isDead = false;
    RoomView::Register(this);
    SetHealthBarVisible(true);
    PlayParticleAt(kEnterFallParticle, transform());
    Zarn::CameraController::Shake();
    Play(&Corvane::AudioClips::jumpLanding, 1.0f);
    if (CharacterBehaviour* player = Player()) player->TryAddClosestEnemy(this);
    if (engine::Transform* weapon = weaponTransform.get()) weapon->gameObject()->SetActive(true);
    KillCase(hitColliderCase);
    // The handle is kept so that Init, OnDeath and OnDestroy can cancel the call before it enables
    // the collider.
    hitColliderCase = Corvane::Tween::DelayedCall(this, HitColliderDelay, [this] {
        // A boss killed meanwhile keeps its hit collider off.
        if (isDead) return;
        PlayStartAudio();
        if (engine::Collider* c = baseHitCollider.get()) c->SetEnabled(true);
    });
}

void BossBomberBehaviour::Idle() {
    // The destination is moved to the boss's own position before stopping, so no old chase point
    // stays behind.
    MoveToPoint(Position());
    StopMoving();
    if (engine::Animator* animator = Animator()) animator->SetBool(kRunningHash, false);
}

void BossBomberBehaviour::ChasePlayer() {
    // The destination is the target's position at this call; following a moving player takes
    // repeated calls.
    MoveToPoint(TargetPosition());
    if (engine::Animator* animator = Animator()) animator->SetBool(kRunningHash, true);
}

// Starts a volley: it loads the shot count and the first aim point, and each Hit event from the
// clip then spends one shot in ThrowBomb.
void BossBomberBehaviour::PerformHit() {
    MoveToPoint(Position());
    StopMoving();
    Facing::FaceTarget(this);
    shotsAmount = shotsPerAttempt;
    // The first bomb goes to where the target stands now, not to where it stands when the bomb
    // leaves the hand.
    bombPoint = TargetPosition();
    if (engine::Animator* animator = Animator()) {
        animator->SetBool(kRunningHash, false);
        animator->SetBool(kShootingHash, true);
        animator->SetTrigger(kAttackHash);
    }
}

// Starts the kick clip. The damage is decided later, at the BossKick event, from the distance at
// that moment.
void BossBomberBehaviour::PerformKick() {
    Facing::FaceTarget(this);
    StopMoving();
    if (engine::Animator* animator = Animator()) {
        animator->SetBool(kRunningHash, false);
        animator->SetBool(kShootingHash, false);
        animator->SetTrigger(kKickHash);
    }
    // The sound runs on its own timer and plays whether or not the kick connects. The callback
    // captures nothing, so it does not depend on the boss.
    Corvane::Tween::DelayedCall(this, 0.3f, [] { Play(&Corvane::AudioClips::punch1, 1.0f); });
}

void BossBomberBehaviour::ThrowBomb() {
    // Hit events that arrive after death or after the volley is spent throw nothing.
    if (isDead || shotsAmount <= 0) return;
    PlayParticle(shootParticleSystem.get());
    engine::Transform* shootPoint = shootPointTransform.get();
    // Without a shoot point the bomb starts 2 units above the boss's position.
    const engine::Vector3 from = shootPoint ? shootPoint->position() : Position() + engine::Vector3(0.0f, 2.0f, 0.0f);
    const engine::ObjectTemplate* prefab = engine::Templates::Find(bulletPrefab);
    if (!prefab) {
        // A missing template still uses up the shot below, so the volley ends and the boss goes
        // back to running.
        engine::Log::Error("[Boss Bomber] There is no bomb template \"" + bulletPrefab + "\"");
    } else {
        engine::Vector3 look = bombPoint - from;
        // Normalizing a vector of almost no length would give an unusable direction, so that case
        // takes the identity rotation.
        const engine::Quaternion rotation =
            glm::length(look) > 0.00001f ? engine::math::LookRotation(glm::normalize(look)) : engine::math::Identity();
        engine::GameObject* go = engine::Instantiate(*prefab, from, rotation, nullptr);
        if (auto* bomb = go->GetComponent<BossBombBehaviour>()) {
            bomb->Init(this, bombExplosionDuration, float(GetCurrentDamage()), bombExplosionRadius);
            engine::Transform* t = go->transform();
            // The flight is two tweens of equal length: this one carries the bomb across the
            // ground, and the one on Y follows a curve that shapes its height. They must share
            // BombFlightTime to end together at bombPoint.
            Corvane::TransformTweenCases::DOMoveXZ(t, bombPoint.x, bombPoint.z, BombFlightTime);
            // The callback holds a reference that is tested on arrival, because the bomb may be
            // destroyed in flight.
            const engine::Ref<BossBombBehaviour> placed(bomb);
            Corvane::TransformTweenCases::DOMoveY(t, bombPoint.y, BombFlightTime)
                ->SetCurveEasing(yBombMovementCurve)
                ->OnComplete([placed] {
                    if (BossBombBehaviour* b = placed.get()) b->OnPlaced();
                });
        }
    }
    --shotsAmount;
    // Picks the aim for the next throw now, around the target's present position, with the height
    // unchanged. With three shots, the first goes to the point saved by PerformHit, and the second
    // and third go near where the target stood at the throw before each. PerformHit overwrites the
    // point picked after the last one.
    bombPoint = TargetPosition() + engine::Vector3(float(engine::Random::Range(BombSpreadMin, BombSpreadMax + 1)), 0.0f,
                                                   float(engine::Random::Range(BombSpreadMin, BombSpreadMax + 1)));
    // The last shot ends the shooting state and sends the boss running at the target.
    if (shotsAmount <= 0) {
        MoveToPoint(TargetPosition());
        if (engine::Animator* animator = Animator()) {
            animator->SetBool(kShootingHash, false);
            animator->SetBool(kRunningHash, true);
        }
    }
    Play(&Corvane::AudioClips::shoot2, 0.6f);
}

void BossBomberBehaviour::OnAnimatorCallback(EnemyCallbackType type) {
    switch (type) {
        case EnemyCallbackType::BossEnterFall:
            OnLanded();
            break;
        case EnemyCallbackType::BossEnterFallFinished:
            OnEntered.Invoke();
            // The boss was already offered at landing; it is offered again now, unless it was
            // killed before the clip finished.
            if (CharacterBehaviour* player = Player(); player && !isDead) player->TryAddClosestEnemy(this);
            break;
        case EnemyCallbackType::Hit:
            ThrowBomb();
            break;
        case EnemyCallbackType::BossKick: {
            if (isDead) break;
            CharacterBehaviour* player = Player();
            // A player who has moved out of reach since the kick began is not hurt.
            if (!player || DistanceToTarget() > kickDistance) break;
            PlayParticleAt(kKickParticle, leftFootTransform.get());
            // A kick does a fifth more than the current damage: 50 becomes 50 + 0.2 * 50 = 60.
            const float damage = float(GetCurrentDamage()) + 0.2f * float(GetCurrentDamage());
            player->TakeDamage(damage);
            break;
        }
        case EnemyCallbackType::BossLeftStep:
            PlayParticleAt(kStepParticle, leftFootTransform.get());
            break;
        case EnemyCallbackType::BossRightStep:
            PlayParticleAt(kStepParticle, rightFootTransform.get());
            break;
        case EnemyCallbackType::BossDeathFall:
            PlayParticleAt(kDeathFallParticle, backTransform.get());
            Zarn::CameraController::Shake();
            break;
        default:
            break;
    }
}

// Without a transform the effect appears at the boss's own position.
void BossBomberBehaviour::PlayParticleAt(int hash, engine::Transform* at) const {
    if (!Corvane::ParticlesController::HasParticle(hash)) return;
    if (Corvane::ParticleCasePtr effect = Corvane::ParticlesController::PlayParticle(hash))
        effect->SetPosition(at ? at->position() : Position());
}

void BossBomberBehaviour::TakeDamage(float damage, engine::Vector3 projectilePosition,
                                     engine::Vector3 projectileDirection) {
    // The flag is also set before landing, so the absent boss takes no damage.
    if (isDead) return;
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    // The killing hit plays no reaction.
    if (!isDead && engine::Time::time() >= hitAnimationTime) HitAnimation(engine::Random::Range(0, 2));
}

void BossBomberBehaviour::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    if (!IsGameplayActive() || isDead) return;
    engine::NavMeshAgent* agent = NavMeshAgent();
    // The boss is turned by hand when it has no agent or the agent is stopped.
    if (!agent || agent->isStopped()) {
        engine::Quaternion look;
        // Each step covers a fraction of the angle that is left, so the turn slows as it nears the
        // target. With a TurnRate of 5 and a step of 0.02 s, that is a tenth of the rest.
        if (Facing::LookAtTarget(this, look))
            SetRotation(engine::math::Slerp(Rotation(), look, engine::Time::fixedDeltaTime() * TurnRate));
    }
    FollowHealthBar();
    if (engine::Animator* animator = Animator()) {
        // The animator gets the square of the speed ratio: full move speed gives 1, half speed
        // gives 0.25. An inactive agent counts as standing still.
        const float v = agent && agent->isActiveAndEnabled() ? glm::length(agent->velocity()) : 0.0f;
        animator->SetFloat(kMovementSpeedHash, v * v / sqrSpeed);
    }
}

void BossBomberBehaviour::OnDeath() {
    // Hidden (absent) or dead already.
    if (isDead) return;
    // Stops a landing shortly before death from enabling the hit collider afterwards.
    KillCase(hitColliderCase);
    hidden = false;
    Play(&Corvane::AudioClips::bossScream, 0.6f);
    DropResources();
    // The common death: machine, agent, bar, colliders, rigs, ragdoll, the died event, the body of the
    // Boss tier, the object gone 15 s later.
    BaseEnemyBehavior::OnDeath();
    if (WeaponRigBehavior* rig = weaponRigBehavior.get()) rig->SetEnabled(false);
    // Clips carry only events: the death clip still marks the fall while the ragdoll drops.
    if (engine::Animator* animator = Animator()) {
        // The BossDeathFall event of this clip brings the fall particle and the camera shake in
        // OnAnimatorCallback, so the animator has to run after death.
        animator->SetEnabled(true);
        animator->Play(kDeathHash, -1, 0.0f);
    }
}

// Measures along the ground only: an offset of (3, 10, 4) gives 5. With no target the result is
// infinity, which puts it out of any finite range.
float BossBomberBehaviour::DistanceToTarget() const {
    const engine::Transform* t = Target();
    if (!t) return std::numeric_limits<float>::infinity();
    engine::Vector3 d = t->position() - Position();
    d.y = 0.0f;
    return glm::length(d);
}

// A hit shakes the camera at once. A miss shakes it only if the player is close enough to the
// blast.
void BossBomberBehaviour::OnBombExploded(BossBombBehaviour* bomb, bool playerHitted) {
    if (playerHitted) {
        Zarn::CameraController::Shake();
        return;
    }
    const CharacterBehaviour* player = Player();
    if (!bomb || !player) return;
    const float distance = glm::distance(player->transform()->position(), bomb->transform()->position());
    // Closeness runs from 1 at the blast to 0 at bombShakeDistance: 5 units away with a limit of
    // 20 gives 0.75. It decides whether to shake, not how hard. A limit of zero skips the division
    // and shakes at any distance.
    const float k = bombShakeDistance == 0.0f ? 1.0f : 1.0f - std::clamp(distance / bombShakeDistance, 0.0f, 1.0f);
    if (k != 0.0f) Zarn::CameraController::Shake();
}
