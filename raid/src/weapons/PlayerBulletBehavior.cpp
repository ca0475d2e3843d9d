/*
 * Flies a player's bullet by casting a ray over the path of each physics step and turns what it
 * meets into damage or a stop. Init arms the object for a flight and may be called again on a
 * reused one. FixedUpdate runs Step, which sweeps ahead; the sweep and the trigger callback both
 * end in Meet, which filters, remembers and then calls OnEnemyHitted or OnObstacleHitted. The
 * collider's enabled state doubles as the flying flag: switching it off ends the flight at once,
 * while the object itself is deactivated HideTime later.
 */
#include "raid/weapons/PlayerBulletBehavior.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/PhysicsHelper.hpp"

// A flight ends by switching the collider off, so an object that comes back needs it on again.
void PlayerBulletBehavior::OnEnable() {
    if (engine::Collider* collider = _Collider.get()) collider->SetEnabled(true);
}

void PlayerBulletBehavior::OnDisable() {
    // The object's routines end with it; only the handles are left to forget.
    expiryRoutine = {};
    hideRoutine = {};
}

void PlayerBulletBehavior::Init(float damageValue, float speedValue, BaseEnemyBehavior* target, float autoDisableTime,
                                bool disableOnHit) {
    if (!_Collider) _Collider = GetComponent<engine::Collider>();
    if (engine::Collider* collider = _Collider.get()) collider->SetEnabled(true);
    currentTarget = target;
    damage = damageValue;
    speed = speedValue;
    autoDisableOnHit = disableOnHit;
    metObjects.clear();
    // A timer or hide left over from the previous flight would end this one early, so both are
    // stopped before a new expiry starts.
    StopExpiry();
    if (hideRoutine) StopCoroutine(hideRoutine);
    hideRoutine = {};
    // A moving bullet without a time of its own still gets kMaxFlightTime, so one that meets
    // nothing ends too. With speed 0 and no time there is no expiry at all.
    if (autoDisableTime > 0.0f)
        expiryRoutine = StartCoroutine(Expire(autoDisableTime));
    else if (speed != 0.0f)
        expiryRoutine = StartCoroutine(Expire(kMaxFlightTime));
}

BaseEnemyBehavior* PlayerBulletBehavior::CurrentTarget() const { return currentTarget.get(); }

bool PlayerBulletBehavior::IsFlying() const {
    const engine::Collider* collider = _Collider.get();
    return collider && collider->enabled() && gameObject()->activeInHierarchy();
}

void PlayerBulletBehavior::FixedUpdate() { Step(); }

void PlayerBulletBehavior::Step() {
    if (speed == 0.0f || !IsFlying()) return;
    SweepForward(speed * engine::Time::fixedDeltaTime());
}

uint32_t PlayerBulletBehavior::SweepMask() const {
    // What the bullet's own layer meets by the collision matrix, as its trigger does.
    const int layer = gameObject()->layer();
    // One bit per layer that is not ignored: if only layer 3 were ignored, the mask would be
    // 0xFFFFFFF7.
    uint32_t mask = 0;
    for (int other = 0; other < 32; ++other)
        if (!engine::Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1u << other;
    return mask;
}

void PlayerBulletBehavior::SweepForward(float distance) {
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 direction = t->forward();
    // A negative speed sweeps backwards: the ray keeps a positive length and its heading is
    // flipped instead.
    const float length = std::abs(distance);
    const engine::Vector3 heading = distance < 0.0f ? -direction : direction;
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
        from, heading, length, SweepMask(), engine::QueryTriggerInteraction::Ignore);
    for (const engine::RaycastHit& hit : hits) {
        // An earlier hit of this same sweep may have ended the flight; what lies behind it must
        // stay untouched.
        if (!IsFlying()) return;
        const engine::Vector3 before = t->position();
        // Meet and its overrides read the bullet's position for damage and effects, so the bullet
        // stands at the contact point meanwhile and goes back only if it flies on.
        t->SetPosition(hit.point);
        Meet(hit.collider);
        if (IsFlying()) t->SetPosition(before);
    }
    // Measured from the start of the sweep, so hits on the way do not shorten the step: speed 20
    // over 0.02 seconds ends 0.4 units ahead.
    if (IsFlying()) t->SetPosition(from + heading * length);
}

// The sweep may already have met this collider; metObjects keeps the pair from counting twice.
void PlayerBulletBehavior::OnTriggerEnter(engine::Collider* other) {
    if (IsFlying()) Meet(other);
}

void PlayerBulletBehavior::Meet(engine::Collider* other) {
    if (!other || other->isTrigger()) return;
    if (other->GetComponentInParent<CharacterBehaviour>()) return;  // the one who fired
    const uint64_t id = other->gameObject()->GetInstanceID();
    if (std::find(metObjects.begin(), metObjects.end(), id) != metObjects.end()) return;

    if (other->gameObject()->layer() == PhysicsHelper::LAYER_ENEMY()) {
        BaseEnemyBehavior* enemy = other->GetComponentInParent<BaseEnemyBehavior>();
        // A dead enemy is neither recorded nor an obstacle, so the bullet passes through it.
        if (!enemy || enemy->IsDead()) return;
        // An enemy of several colliders is still one hit.
        const uint64_t enemyId = enemy->gameObject()->GetInstanceID();
        if (std::find(metObjects.begin(), metObjects.end(), enemyId) != metObjects.end()) return;
        metObjects.push_back(id);
        metObjects.push_back(enemyId);
        // A bullet that flies on after a hit keeps its expiry, or one that meets nothing more never ends.
        if (autoDisableOnHit) {
            // The flight is closed before TakeDamage runs, so whatever the damage sets off already
            // finds the bullet not flying.
            StopExpiry();
            if (engine::Collider* collider = _Collider.get()) collider->SetEnabled(false);
            StartHide();
        }
        // Damage can set off other code that destroys this bullet; the reference tells whether it
        // is still there for OnEnemyHitted.
        engine::Ref<PlayerBulletBehavior> self(this);
        enemy->TakeDamage(damage, transform()->position(), transform()->forward());
        if (self) OnEnemyHitted(enemy);
        return;
    }
    metObjects.push_back(id);
    OnObstacleHitted();
}

// An obstacle ends the flight whatever autoDisableOnHit says.
void PlayerBulletBehavior::OnObstacleHitted() {
    StopExpiry();
    if (engine::Collider* collider = _Collider.get()) collider->SetEnabled(false);
    StartHide();
}

void PlayerBulletBehavior::StopExpiry() {
    if (expiryRoutine) StopCoroutine(expiryRoutine);
    expiryRoutine = {};
}

void PlayerBulletBehavior::StartHide() {
    // A hide already under way keeps its own timing, and an inactive object is not asked to run a
    // routine.
    if (hideRoutine || !gameObject()->activeInHierarchy()) return;
    hideRoutine = StartCoroutine(Hide());
}

engine::Routine PlayerBulletBehavior::Expire(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // This routine is past its wait, so its handle is dropped and a later StopExpiry has nothing
    // to stop.
    expiryRoutine = {};
    if (engine::Collider* collider = _Collider.get()) collider->SetEnabled(false);
    StartHide();
}

engine::Routine PlayerBulletBehavior::Hide() {
    co_await engine::WaitForSeconds{HideTime};
    hideRoutine = {};
    gameObject()->SetActive(false);
}
