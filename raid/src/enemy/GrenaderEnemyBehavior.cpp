/*
 * Drives an enemy that throws a grenade in step with its animation. Attack only raises a flag and
 * an animator bool; the throw waits for the Hit callback, and HitFinish lowers the bool and
 * reports the attack as finished. The grenade in the hand is hidden at the throw and shown again
 * at the finish or on an interrupt, so both endings have to restore the bool and the held object.
 */
#include "raid/enemy/GrenaderEnemyBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "raid/enemy/GrenadeBehavior.hpp"

namespace {
const int kIsShootingHash = engine::Animator::Hash("Is Shooting");
}

void GrenaderEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    CanMove = true;
}

void GrenaderEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    if (IsGameplayActive()) FollowHealthBar();
}

void GrenaderEnemyBehavior::Attack() {
    IsAttacking = true;
    if (engine::Animator* animator = Animator()) animator->SetBool(kIsShootingHash, true);
}

void GrenaderEnemyBehavior::OnAnimatorCallback(EnemyCallbackType type) {
    if (type == EnemyCallbackType::Hit) {
        // Without a running attack, or after death, a Hit event throws nothing and leaves the held
        // grenade as it is.
        if (!IsAttacking || isDead) return;
        const std::string& prefab = tier == EnemyTier::Elite ? eliteGrenadePrefab : grenadePrefab;
        const engine::ObjectTemplate* tmpl = prefab.empty() ? nullptr : engine::Templates::Find(prefab);
        engine::Transform* hand = grenadeStartPosition.get();
        // With no hand point assigned, the grenade starts from the enemy's own position.
        if (!hand) hand = transform();
        if (tmpl) {
            engine::GameObject* go = engine::Instantiate(*tmpl, hand->position(), engine::math::Identity());
            if (auto* grenade = go->GetComponent<GrenadeBehavior>())
                grenade->Throw(hand->position(), TargetPosition(), float(GetCurrentDamage()));
            else
                engine::Log::Error("[Enemy Behavior] The grenade template '" + prefab + "' has no grenade");
        } else {
            engine::Log::Error("[Enemy Behavior] " + gameObject()->name() + " has no grenade template '" + prefab +
                               "'");
        }
        // Runs even when the template was not found, so the hand empties either way.
        if (engine::GameObject* held = grenadeObject.get()) held->SetActive(false);
    } else if (type == EnemyCallbackType::HitFinish) {
        if (!IsAttacking) return;
        if (engine::Animator* animator = Animator()) animator->SetBool(kIsShootingHash, false);
        InvokeOnAttackFinished();
        if (engine::GameObject* held = grenadeObject.get()) held->SetActive(true);
    }
}

void GrenaderEnemyBehavior::OnAttackInterrupted() {
    if (engine::Animator* animator = Animator()) animator->SetBool(kIsShootingHash, false);
    if (engine::GameObject* held = grenadeObject.get()) held->SetActive(true);
}
