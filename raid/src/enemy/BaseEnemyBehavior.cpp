#include "raid/enemy/BaseEnemyBehavior.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "ServiceState.hpp"

engine::Event<BaseEnemyBehavior*>& BaseEnemyBehavior::OnDiedEvent() {
    return ServiceState<engine::Event<BaseEnemyBehavior*>>();
}

void BaseEnemyBehavior::Awake() { isDead = true; }

float BaseEnemyBehavior::MaxHealth() const {
    return stats.hp * (tier == EnemyTier::Elite ? stats.eliteHealthMult : 1.0f);
}

void BaseEnemyBehavior::OnNavMeshUpdated() {}

void BaseEnemyBehavior::SetEnemyData(const EnemyData* data, bool isElite) {
    if (isElite)
        tier = EnemyTier::Elite;
    else if (tier != EnemyTier::Boss)
        tier = EnemyTier::Regular;
    enemyData = data;
    if (data) {
        stats = data->stats;
        type = data->enemyType;
    }
}

void BaseEnemyBehavior::Init() {
    transform()->SetLocalScale(engine::Vector3(1.0f));
    currentHealth = MaxHealth();
    isDead = false;
    NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(this));
}

void BaseEnemyBehavior::TakeDamage(float damage, engine::Vector3 projectilePosition, engine::Vector3 projectileDirection) {
    if (isDead || damage <= 0.0f) return;
    currentHealth = std::clamp(currentHealth - damage, 0.0f, MaxHealth());
    if (currentHealth <= 0.0f) OnDeath();
}

void BaseEnemyBehavior::OnDeath() {
    isDead = true;
    OnDiedEvent().Invoke(this);
}

engine::Vector3 BaseEnemyBehavior::GetHitTargetPos() const { return Position() + engine::Vector3(0.0f, 1.0f, 0.0f); }

engine::Vector3 BaseEnemyBehavior::Position() const { return transform()->position(); }
