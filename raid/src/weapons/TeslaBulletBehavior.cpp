/*
 * Flies a bullet from enemy to enemy until it has made its number of hits or has no living target
 * left. Init lists the enemies once; each Step turns the bullet to the front of that list and
 * leaves the movement to the base class. A hit strikes the enemy off, so the next step heads for
 * the following one.
 */
#include "raid/weapons/TeslaBulletBehavior.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace {

// The living enemies of the raid scene, nearest to the player first.
std::vector<engine::Ref<BaseEnemyBehavior>> AliveEnemiesByDistance() {
    std::vector<BaseEnemyBehavior*> alive;
    for (BaseEnemyBehavior* enemy : engine::FindObjectsOfType<BaseEnemyBehavior>())
        if (!enemy->IsDead()) alive.push_back(enemy);
    const engine::Transform* player = CharacterBehaviour::Transform();
    // With no player the distances are taken from the world origin.
    const engine::Vector3 from = player ? player->position() : engine::Vector3(0.0f);
    std::stable_sort(alive.begin(), alive.end(), [from](const BaseEnemyBehavior* a, const BaseEnemyBehavior* b) {
        return engine::math::Distance(from, a->Position()) < engine::math::Distance(from, b->Position());
    });
    return {alive.begin(), alive.end()};
}

}  // namespace

void TeslaBulletBehavior::Init(float damageValue, float speedValue, BaseEnemyBehavior* target, float autoDisableTime,
                               bool disableOnHit) {
    TrailBulletBehavior::Init(damageValue, speedValue, target, autoDisableTime, disableOnHit);
    ScaleIn();
    hitsPerformed = 0;
    // The order is by distance to the player at launch and is not sorted again as enemies or
    // bullet move.
    targets = AliveEnemiesByDistance();
}

std::vector<BaseEnemyBehavior*> TeslaBulletBehavior::Targets() const {
    std::vector<BaseEnemyBehavior*> out;
    for (const auto& t : targets)
        if (t && !t->IsDead()) out.push_back(t.get());
    return out;
}

void TeslaBulletBehavior::DropDeadTargets() {
    std::erase_if(targets, [](const engine::Ref<BaseEnemyBehavior>& t) { return !t || t->IsDead(); });
}

void TeslaBulletBehavior::Step() {
    DropDeadTargets();
    if (targets.empty() || hitsPerformed >= targetsHitGoal) {
        DisableBullet();
        return;
    }
    engine::Vector3 aim = targets.front()->Position();
    // The aim height is fixed at 1, whatever the enemy's own height.
    aim.y = 1.0f;
    const engine::Vector3 to = aim - transform()->position();
    // A target practically at the bullet gives no direction to look in, so the old rotation is
    // kept.
    if (glm::length(to) > 1e-5f) transform()->SetRotation(engine::math::LookRotation(to));
    TrailBulletBehavior::Step();
}

void TeslaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* enemy) {
    TrailBulletBehavior::OnEnemyHitted(enemy);
    // The enemy goes even if it survived: Meet ignores one already met, so the bullet would stay
    // aimed at it to no effect.
    std::erase_if(targets, [enemy](const engine::Ref<BaseEnemyBehavior>& t) { return !t || t->IsDead() || t.get() == enemy; });
    hitsPerformed += 1;
    // The damage is cut once, after the first hit has landed: with 100 damage and a factor of 0.5,
    // the hits deal 100, 50, 50 and not 25.
    if (hitsPerformed == 1) damage *= kChainDamage;
    if (targets.empty() || hitsPerformed >= targetsHitGoal) DisableBullet();
}

void TeslaBulletBehavior::OnObstacleHitted() {
    TrailBulletBehavior::OnObstacleHitted();
    // Deactivates the object right away instead of waiting out the delayed hide that the base call
    // has just started.
    DisableBullet();
}

void TeslaBulletBehavior::DisableBullet() {
    ClearTrails();
    gameObject()->SetActive(false);
}
