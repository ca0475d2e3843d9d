/*
 * Runs an enemy's life from setup to death: health, hits, movement, attacks, ragdoll and drop
 * requests. Awake collects the components, SetEnemyData chooses tier and stats, and Init then
 * brings the enemy to life, so SetEnemyData should come before Init. TakeDamage lowers the health
 * and leads to OnDeath, which shuts down movement and attacks before the ragdoll takes over.
 * Shared events tell the rest of the game about hits, deaths and drops. The isDead flag guards
 * most of these paths and is true until Init.
 */
#include "raid/enemy/BaseEnemyBehavior.hpp"

#include <algorithm>
#include <cmath>

#include "KillCase.hpp"
#include "RoomView.hpp"
#include "ServiceState.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/RendererTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/enemy/EnemyAnimationCallback.hpp"
#include "raid/enemy/WeaponRigBehavior.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/states/IStateMachine.hpp"

namespace {

// One set of events serves all enemies, so each event passes the enemy it is about as its first
// argument.
struct Events {
    engine::Event<BaseEnemyBehavior*> died;
    engine::Event<BaseEnemyBehavior*> killed;
    engine::Event<BaseEnemyBehavior*> hit;
    engine::Event<BaseEnemyBehavior*, engine::GameObject*> bodyCreated;
    engine::Event<BaseEnemyBehavior*, const DropData&> dropRequested;
};

Events& E() { return ServiceState<Events>(); }

const int kMovementSpeedHash = engine::Animator::Hash("Movement Speed");
const int kHitHash = engine::Animator::Hash("Hit");
const int kHitIndexHash = engine::Animator::Hash("Hit Index");

// Obstacles and ground hide the player; triggers never do.
const uint32_t kSightBlockers = (1u << 6) | (1u << 8);

float Now() { return engine::Time::realtimeSinceStartup(); }

// Stats returns a reference, so the fallback has to be a static object that stays alive.
const EnemyStats& DefaultStats() {
    static const EnemyStats stats;
    return stats;
}

// "F0": no decimals, halves away from zero.
std::string WholeNumber(float value) { return std::to_string(std::lround(value)); }

}  // namespace

engine::Event<BaseEnemyBehavior*>& BaseEnemyBehavior::OnDiedEvent() { return E().died; }
engine::Event<BaseEnemyBehavior*>& BaseEnemyBehavior::OnKillEvent() { return E().killed; }
engine::Event<BaseEnemyBehavior*>& BaseEnemyBehavior::OnHitEvent() { return E().hit; }
engine::Event<BaseEnemyBehavior*, engine::GameObject*>& BaseEnemyBehavior::OnBodyCreatedEvent() {
    return E().bodyCreated;
}
engine::Event<BaseEnemyBehavior*, const DropData&>& BaseEnemyBehavior::OnDropRequestedEvent() {
    return E().dropRequested;
}

BaseEnemyBehavior::BaseEnemyBehavior() = default;
BaseEnemyBehavior::~BaseEnemyBehavior() = default;

void BaseEnemyBehavior::Awake() {
    // The enemy counts as dead until Init, so damage and navigation updates are ignored before
    // then.
    isDead = true;
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    enemyCollider = GetComponent<engine::CapsuleCollider>();
    enemyRigidbody = GetComponent<engine::Rigidbody>();
    ragdoll.Init(transform());
    if (EnemyAnimationCallback* callback = enemyAnimationCallback.get()) callback->Init(this);

    if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
        // The agent stays off until OnNavMeshUpdated reports a mesh it can stand on.
        agent->SetEnabled(false);
        // The prefab's agent speed becomes the running speed, and walking is half of it: 4 gives
        // 2. It is read here because OnNavMeshUpdated later overwrites the agent's speed from the
        // stats.
        runningSpeed = agent->speed();
        walkingSpeed = runningSpeed * 0.5f;
    }
    if (engine::Collider* hit = baseHitCollider.get()) hit->SetEnabled(true);
    stateMachine = GetComponent<IStateMachine>();
    if (!stateMachine) engine::Log::Error("[Enemy Behavior] " + gameObject()->name() + " has no state machine");
    for (const auto& rig : weapons)
        if (WeaponRigBehavior* r = rig.get()) r->Init(this);
}

void BaseEnemyBehavior::OnDestroy() {
    RoomView::Unregister(this);
    // The flash tween and the ragdoll timer refer to this enemy, so they must not outlive it.
    KillCase(hitShineTweenCase);
    KillCase(ragdollCase);
    // The bar lives outside the enemy.
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->Destroy();
}

void BaseEnemyBehavior::FixedUpdate() {
    // Knock-back strength recovers by 1 per second once half a second has passed without damage.
    // From 0.512 it takes about 0.49 seconds more to reach 1.
    if (hitOffsetMult < 1.0f && Now() - lastDamagedTime > 0.5f) hitOffsetMult += engine::Time::fixedDeltaTime();
}

// The multiplier applies to elites alone; a boss uses the same plain health value as a regular
// enemy.
float BaseEnemyBehavior::MaxHealth() const {
    const EnemyStats& s = Stats();
    return s.Hp() * (tier == EnemyTier::Elite ? s.eliteHealthMult : 1.0f);
}

void BaseEnemyBehavior::OnNavMeshUpdated() {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    // A mesh that arrives after death must not switch the agent on again.
    if (!agent || isDead) return;
    agent->SetEnabled(true);
    const EnemyStats& s = Stats();
    agent->SetStoppingDistance(s.preferedDistanceToPlayer);
    agent->SetSpeed(s.moveSpeed);
    agent->SetAngularSpeed(s.angularSpeed);
    if (hasPendingDestination) {
        // Cleared before the call, because MoveToPoint sets it again if the agent is still not on
        // the mesh.
        hasPendingDestination = false;
        MoveToPoint(pendingDestination);
    }
}

// Chooses the look, the tier and the stats. Init reads the tier and stats for health and the
// health bar, so calling this later leaves those values out of date.
void BaseEnemyBehavior::SetEnemyData(const EnemyData* data, bool isElite) {
    eliteCase.Validate();
    if (engine::SkinnedMeshRenderer* renderer = meshRenderer.get(); renderer && !SkinMeshs.empty())
        renderer->sharedMesh = SkinMeshs[size_t(engine::Random::Range(0, int(SkinMeshs.size())))];

    if (isElite) {
        tier = EnemyTier::Elite;
        eliteCase.SetElite();
        if (auto* renderer = meshRenderer.get(); renderer && EliteSkinMaterial)
            renderer->sharedMaterial = EliteSkinMaterial;
    } else if (tier != EnemyTier::Boss) {
        // A boss that is not spawned as elite skips this branch and keeps its tier and material.
        tier = EnemyTier::Regular;
        eliteCase.SetSimple();
        if (auto* renderer = meshRenderer.get(); renderer && SkinMaterial) renderer->sharedMaterial = SkinMaterial;
    }
    if (engine::Outline* outline = eliteOutline.get()) outline->SetEnabled(tier == EnemyTier::Elite);

    enemyData = data;
    // Points into the data object, so that must live as long as the enemy uses it. With null data,
    // Stats falls back to the defaults.
    stats = data ? &data->stats : nullptr;
    if (data) type = data->enemyType;
    visionRange = Stats().visionRange;
    if (engine::RangeSensor* sensor = PlayerDetector.get()) sensor->SetRange(visionRange);
}

// Starts a fresh life: health, flags and colliders are reset, the enemy is registered with the
// room, and its state machine is started.
void BaseEnemyBehavior::Init() {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    characterBehaviour = player;
    target = player ? player->transform() : nullptr;
    hitOffsetMult = 1.0f;

    transform()->SetLocalScale(engine::Vector3(1.0f));
    if (engine::Rigidbody* body = enemyRigidbody.get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    // The capsule is a trigger while the enemy lives and turns solid in OnDeath.
    if (engine::CapsuleCollider* capsule = enemyCollider.get()) capsule->SetIsTrigger(true);
    if (engine::Animator* animator = Animator()) animator->gameObject()->SetActive(true);

    // Set before the bar is initialized, because the bar is handed this enemy and may read its
    // health.
    currentHealth = MaxHealth();
    if (HealthbarBehaviour* bar = healthbarBehaviour.get())
        bar->Init(transform(), this, false, healthbarOffset, RoomView::EnemiesLevel(), tier == EnemyTier::Elite);

    isDead = false;
    chaseMode = false;
    killReported = false;
    IsAttacking = false;
    RoomView::Register(this);
    // If the mesh is ready the callback can come at once, so isDead must already be false or the
    // agent would stay disabled.
    NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(this));

    if (engine::Collider* hit = baseHitCollider.get()) hit->SetEnabled(true);
    hasTakenDamage = false;
    if (stateMachine) stateMachine->StartMachine();
    SetWeaponRigsEnabled(true);
    // The bar starts hidden; the first hit shows it through EnableBar.
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->ForceDisable();
}

// Cancels the delayed ragdoll shut-off that OnDeath started.
void BaseEnemyBehavior::OnRoomDone() { KillCase(ragdollCase); }

void BaseEnemyBehavior::Unload() {
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->Destroy();
    if (engine::NavMeshAgent* agent = navMeshAgent.get(); agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetIsStopped(true);
}

void BaseEnemyBehavior::TakeDamage(float damage, engine::Vector3 projectilePosition,
                                   engine::Vector3 projectileDirection) {
    // Written as a negated comparison so that NaN is rejected together with zero and negative
    // damage.
    if (isDead || !(damage > 0.0f)) return;

    // Health stops at 0, so a hit of 50 on 30 health leaves 0, not -20.
    currentHealth = std::clamp(currentHealth - damage, 0.0f, MaxHealth());
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) {
        bar->EnableBar();
        bar->OnHealthChanged();
    }
    // Moves the point back against the shot's direction. OnDeath uses it as the origin of the
    // ragdoll force, so it has to be set before the death check.
    lastProjectilePosition = projectilePosition - projectileDirection;

    if (currentHealth > 0.0f) {
        OnHitEvent().Invoke(this);
    } else {
        OnDeath();
        // Separate from the died event that OnDeath raises: this one reports a kill by damage,
        // once until Init clears the flag.
        if (!killReported) {
            killReported = true;
            OnKillEvent().Invoke(this);
        }
    }

    if (CharacterBehaviour* player = characterBehaviour.get()) {
        engine::Vector3 away = Position() - player->transform()->position();
        // Normalizing a zero vector would give NaN and corrupt the position, so an enemy exactly
        // on the player is not pushed.
        away = glm::length(away) > 0.00001f ? glm::normalize(away) : engine::Vector3(0.0f);
        // Repeated hits push less and less: from full strength the steps are 0.15, 0.12 and 0.096
        // units.
        transform()->SetPosition(Position() + away * 0.15f * hitOffsetMult);
    }
    hitOffsetMult *= 0.8f;

    HitEffect();
    ShowHitText(damage);

    // Restarts the half-second wait that FixedUpdate applies before knock-back recovers.
    lastDamagedTime = Now();
    OnTakenDamage.Invoke();
    hasTakenDamage = true;
}

void BaseEnemyBehavior::HitEffect() {
    engine::SkinnedMeshRenderer* renderer = meshRenderer.get();
    // Hits that follow too quickly cause no new flash, so rapid fire does not hold the enemy at
    // full glow.
    if (!renderer || Now() - lastHitShineTime < HitFlashInterval) return;
    lastHitShineTime = Now();
    KillCase(hitShineTweenCase);
    // The current block is read first, because setting a fresh one would wipe other values such as
    // the mask from SetMaskPercent.
    renderer->GetPropertyBlock(hitShinePropertyBlock);
    hitShinePropertyBlock.SetColor(engine::Shader::EmissionColorId(), HIT_OVERLAY_COLOR);
    renderer->SetPropertyBlock(hitShinePropertyBlock);
    // The glow is at full strength right away and then fades to black over 0.32 seconds.
    hitShineTweenCase = Corvane::RendererTweenCases::DOPropertyBlockColor(renderer, engine::Shader::EmissionColorId(),
                                                                          hitShinePropertyBlock,
                                                                          engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.32f);
}

void BaseEnemyBehavior::ShowHitText(float damage) {
    // A hit inside the interval shows no number, and its damage is not added to the next one.
    if (Now() - lastFlotingTextTime < HitTextInterval) return;
    lastFlotingTextTime = Now();
    const EnemyStats& s = Stats();
    const engine::Vector3 position =
        Position() + transform()->forward() * s.hitTextOffsetForward +
        engine::Vector3(engine::Random::Range(-0.3f, 0.3f), s.hitTextOffsetY, engine::Random::Range(-0.1f, 0.1f));
    // The number is rounded, not cut off: 12.5 damage shows as -13.
    Corvane::FloatingTextController::SpawnFloatingText("Hit", "-" + WholeNumber(damage), position,
                                                       engine::math::Identity(), 1.0f, engine::Color::white());
}

void BaseEnemyBehavior::OnDeath() {
    if (isDead) return;
    // Set first, so that InterruptAttack below skips the finished callbacks and a nested call to
    // OnDeath returns at once.
    isDead = true;
    RoomView::Unregister(this);
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->DisableBar();
    if (engine::CapsuleCollider* capsule = enemyCollider.get()) capsule->SetIsTrigger(false);
    InterruptAttack();
    // The animator must be off before the ragdoll starts, or it would keep overwriting the bone
    // poses.
    if (engine::Animator* animator = Animator()) animator->SetEnabled(false);

    if (engine::Rigidbody* body = enemyRigidbody.get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    if (engine::Collider* hit = baseHitCollider.get()) hit->SetEnabled(false);

    SetWeaponRigsEnabled(false);
    ragdoll.ActivateWithForce(lastProjectilePosition, deathExplosionForce, deathExplosionRadius);
    KillCase(ragdollCase);
    // The body gets two seconds to settle before its physics are switched off. OnRoomDone and
    // OnDestroy cancel this timer.
    ragdollCase = Corvane::Tween::DelayedCall(this, 2.0f, [this] { ragdoll.Disable(); });

    // Listeners run while the enemy object still exists, before its destruction is scheduled and
    // before the trophy body appears.
    OnDiedEvent().Invoke(this);
    hasTakenDamage = false;
    if (stateMachine) stateMachine->StopMachine();

    // Destruction is delayed, so the ragdoll stays visible and SpawnBody can still read the
    // position and parent.
    engine::Destroy(gameObject(), BodyLifetime);
    SpawnBody();
}

void BaseEnemyBehavior::SpawnBody() {
    // Not every enemy leaves a trophy: it needs a named template and the agreement of LeavesBody.
    if (TrophyPrefab.empty() || !LeavesBody()) return;
    const engine::ObjectTemplate* tmpl = engine::Templates::Find(TrophyPrefab);
    if (!tmpl) return;
    engine::GameObject* body = engine::Instantiate(*tmpl, Position(), Rotation(), transform()->parent());
    OnBodyCreatedEvent().Invoke(this, body);
}

engine::Vector3 BaseEnemyBehavior::GetHitTargetPos() const {
    if (engine::Transform* t = HitTarget.get()) return t->position();
    // Without a marker, shots aim one unit above the enemy's origin instead of at its feet.
    return Position() + engine::Vector3(0.0f, 1.0f, 0.0f);
}

int BaseEnemyBehavior::GetCurrentDamage() const {
    if (isDead) return 0;
    const EnemyStats& s = Stats();
    // The result is cut down to a whole number: a roll of 7 with an elite multiplier of 1.5 gives
    // 10.5, so 10.
    return int(float(s.Damage().Random()) * (tier == EnemyTier::Elite ? s.eliteDamageMult : 1.0f));
}

void BaseEnemyBehavior::StartAttack(int triggerHash) {
    IsAttacking = true;
    if (engine::Animator* animator = Animator()) animator->SetTrigger(triggerHash);
}

void BaseEnemyBehavior::InterruptAttack() {
    if (!IsAttacking) return;
    // Cleared before the hook, so a hook that calls InterruptAttack again returns at once.
    IsAttacking = false;
    OnAttackInterrupted();
    // A living enemy also reports reload and attack as finished, so listeners waiting for the end
    // are released. A dead one gets just the interruption hook.
    if (isDead) return;
    InvokeOnReloadFinished();
    InvokeOnAttackFinished();
}

void BaseEnemyBehavior::InvokeOnAttackFinished() {
    IsAttacking = false;
    OnAttackFinished.Invoke();
}

bool BaseEnemyBehavior::IsTargetInVisionRange() const {
    const engine::RangeSensor* sensor = PlayerDetector.get();
    return sensor && sensor->detectedCount() > 0;
}

bool BaseEnemyBehavior::IsTargetInAttackRange() const {
    const engine::Transform* t = target.get();
    // Measures the full distance, height included, unlike IsTargetInSight, which measures on the
    // level.
    return t && glm::distance(Position(), t->position()) <= Stats().attackDistance;
}

bool BaseEnemyBehavior::IsTargetInFleeRange() const {
    const engine::Transform* t = target.get();
    return t && glm::distance(Position(), t->position()) <= Stats().fleeDistance;
}

bool BaseEnemyBehavior::IsTargetInSight() const {
    const engine::Transform* t = target.get();
    if (!t) return false;
    const engine::Vector3 origin = Position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    engine::Vector3 to = t->position();
    // Flattening the target makes the ray horizontal, one unit above the enemy's origin. A target
    // 3 units away and 4 higher counts as 3 here but 5 in IsTargetInAttackRange.
    to.y = origin.y;
    const float distance = glm::distance(origin, to);
    if (distance > Stats().attackDistance) return false;
    // At nearly zero distance the division below would have no valid direction, so the target
    // counts as seen.
    if (distance < 0.00001f) return true;
    // The ray looks for blockers, not for the player, so hitting nothing means the view is clear.
    return !engine::Physics::Raycast(origin, (to - origin) / distance, distance, kSightBlockers,
                                     engine::QueryTriggerInteraction::Ignore);
}

void BaseEnemyBehavior::MoveToPoint(engine::Vector3 pos) {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    if (!agent) return;
    if (!agent->isActiveAndEnabled() || !agent->isOnNavMesh()) {
        // Asked before the mesh is there: the agent goes once it is.
        hasPendingDestination = true;
        // Just the latest request is kept; a second call before the mesh is ready replaces the
        // first.
        pendingDestination = pos;
        return;
    }
    // An agent halted by StopMoving stays halted until this is cleared, whatever destination it is
    // given.
    agent->SetIsStopped(false);
    agent->SetDestination(pos);
}

void BaseEnemyBehavior::StopMoving() {
    // A waiting destination must be forgotten too, or the enemy would set off when the mesh
    // arrives.
    hasPendingDestination = false;
    engine::NavMeshAgent* agent = navMeshAgent.get();
    if (gameObject()->activeInHierarchy() && agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetIsStopped(true);
}

void BaseEnemyBehavior::SetAgentSpeed(float speed) {
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->SetSpeed(speed);
}

float BaseEnemyBehavior::MovementRatio(float speed) const {
    const engine::NavMeshAgent* agent = navMeshAgent.get();
    // The negated test rejects zero, negative and NaN speeds before the division.
    if (!agent || !(speed > 0.0f) || !agent->isActiveAndEnabled()) return 0.0f;
    // A velocity of 2 against a speed of 4 gives 0.5, which SetAnimMovementMultiplier passes to
    // the animator after scaling.
    return glm::length(agent->velocity()) / speed;
}

void BaseEnemyBehavior::SetAnimMovementMultiplier(float speedMultiplier) {
    if (engine::Animator* animator = Animator())
        animator->SetFloat(kMovementSpeedHash, MovementRatio(runningSpeed) * speedMultiplier);
}

void BaseEnemyBehavior::HitAnimation(int animationIndex) {
    // The hit animation replaces a running attack, so the attack is closed properly first and its
    // listeners are told.
    InterruptAttack();
    if (engine::Animator* animator = Animator()) {
        animator->SetTrigger(kHitHash);
        animator->SetInteger(kHitIndexHash, animationIndex);
    }
    // Stores the moment the cooldown ends, not when it began, on the game clock instead of the
    // real-time clock used for hit effects.
    hitAnimationTime = engine::Time::time() + ANIMATOR_HIT_COOLDOWN;
}

void BaseEnemyBehavior::SetMaskPercent(float percent) {
    engine::SkinnedMeshRenderer* renderer = meshRenderer.get();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // Reads the block first so that a hit flash in progress keeps its emission color.
    renderer->GetPropertyBlock(block);
    block.SetFloat("_MaskPercent", percent);
    renderer->SetPropertyBlock(block);
}

void BaseEnemyBehavior::EnableRagdoll(float force, engine::Vector3 point) {
    // Starts the ragdoll alone: health, events and the enemy's dead state are left as they are.
    ragdoll.ActivateWithForce(point, force, deathExplosionRadius);
}

void BaseEnemyBehavior::PlayStartAudio() {
    if (StartClip.empty()) return;
    Corvane::AudioController::PlaySound(StartClip[size_t(engine::Random::Range(0, int(StartClip.size())))]);
}

void BaseEnemyBehavior::DropResources() {
    // Nothing is dropped once gameplay has stopped.
    if (!IsGameplayActive()) return;
    for (const DropData& drop : dropData) OnDropRequestedEvent().Invoke(this, drop);
    // The heal comes on top of the carried drops. The chance is a fraction, so 0.25 gives one in
    // about a quarter of the cases.
    if (engine::Random::value() <= RoomView::HealSpawnPercent()) {
        DropData heal;
        heal.DropType = DropableItemType::Heal;
        heal.Amount = Stats().HpForPlayer().Random();
        // The heal record is a local passed by reference, so a listener that needs it later must
        // copy it, as Drop does for delayed coins.
        OnDropRequestedEvent().Invoke(this, heal);
    }
}

const EnemyStats& BaseEnemyBehavior::Stats() const { return stats ? *stats : DefaultStats(); }

engine::Animator* BaseEnemyBehavior::Animator() const { return animatorRef.get(); }

bool BaseEnemyBehavior::IsVisible() const {
    const engine::SkinnedMeshRenderer* renderer = meshRenderer.get();
    return renderer && renderer->isVisible();
}

engine::NavMeshAgent* BaseEnemyBehavior::NavMeshAgent() const { return navMeshAgent.get(); }
engine::Vector3 BaseEnemyBehavior::Position() const { return transform()->position(); }
engine::Quaternion BaseEnemyBehavior::Rotation() const { return transform()->rotation(); }
void BaseEnemyBehavior::SetRotation(engine::Quaternion rotation) { transform()->SetRotation(rotation); }

engine::Vector3 BaseEnemyBehavior::TargetPosition() const {
    const engine::Transform* t = target.get();
    // Without a target the enemy's own position is returned, so callers need no null check but may
    // get a zero distance.
    return t ? t->position() : Position();
}

HealthbarBehaviour* BaseEnemyBehavior::HealthBar() const { return healthbarBehaviour.get(); }

void BaseEnemyBehavior::FollowHealthBar() {
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->FollowUpdate();
}

bool BaseEnemyBehavior::IsGameplayActive() { return RoomView::IsGameplayActive(); }

CharacterBehaviour* BaseEnemyBehavior::Player() const { return characterBehaviour.get(); }

void BaseEnemyBehavior::SetWeaponRigsEnabled(bool enabled) {
    for (const auto& rig : weapons)
        if (WeaponRigBehavior* r = rig.get()) r->SetEnabled(enabled);
}

void BaseEnemyBehavior::PlayParticle(engine::ParticleSystem* particle) {
    if (particle) Corvane::ParticlesController::PlayParticle(particle);
}

void BaseEnemyBehavior::PlayClip(const engine::AudioClipPtr& clip, float volume) {
    if (clip) Corvane::AudioController::PlaySound(clip, volume);
}

engine::Vector3 BaseEnemyBehavior::DirectionToTargetAt(engine::Vector3 from) const {
    engine::Vector3 to = TargetPosition();
    // Height is ignored, so the direction is level and a shot does not tilt up or down.
    to.y = from.y;
    const engine::Vector3 d = to - from;
    // Falls back to the facing direction when the target is straight above, below or at the
    // starting point, where no level direction exists.
    return glm::length(d) < 0.00001f ? transform()->forward() : glm::normalize(d);
}

bool BaseEnemyBehavior::DamagePlayer() {
    CharacterBehaviour* player = characterBehaviour.get();
    // Returns false without a player or after death; otherwise the result is whatever the player's
    // TakeDamage reports.
    return player && !isDead && player->TakeDamage(float(GetCurrentDamage()));
}
