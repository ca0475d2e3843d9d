/*
 * Spawns one enemy of a given kind at the spawn point's place, with an elite roll that depends on
 * difficulty. A missing place or enemy record logs a warning and gives null instead of an enemy.
 */
#include "raid/trophy/EnemyRefreshData.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/EnemyEntityData.hpp"

// The roll must exceed the threshold: at difficulty 2, 30 is ordinary and 31 is elite.
// Difficulties other than 1 and 2 give no elites.
bool EnemyRefreshData::EliteAt(int difficulty, int roll) {
    switch (difficulty) {
        case 1: return roll > 50;
        case 2: return roll > 30;
        default: return false;
    }
}

BaseEnemyBehavior* EnemyRefreshData::Refresh(EnemyType type) const {
    const engine::Transform* point = transform.get();
    if (!point) {
        engine::Log::Warning("[House] A spawn point without its place spawns nothing");
        return nullptr;
    }
    bool elite = false;
    // Only points marked IsElite roll at all; the others spawn ordinary enemies.
    if (IsElite) elite = EliteAt(BalanceController::UpgradesDifference(), engine::Random::Range(0, 100));
    EnemiesDatabase* database = EnemyController::Database();
    const EnemyData* data = database ? database->GetEnemyData(type) : nullptr;
    if (!data) {
        engine::Log::Warning("[House] There is no enemy record to spawn at a house's spawn point");
        return nullptr;
    }
    const EnemyEntityData entity(type, elite, {}, point->position(), point->rotation(), point->lossyScale());
    return ActiveRoom::SpawnEnemy(data, entity, true);
}
