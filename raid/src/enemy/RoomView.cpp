/*
 * Puts three sources behind plain functions: the installed IEnemyRoom, the saved world and level
 * numbers, and a list of enemies held in service state. The room and save answers fall back to
 * fixed defaults when their source is absent. The enemy list is pruned when it is read as well as
 * on Unregister, so a dead enemy that is still registered does not reach callers.
 */
#include "RoomView.hpp"

#include <algorithm>

#include "ServiceState.hpp"
#include "engine/core/Ref.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/IEnemyRoom.hpp"
#include "raid/level/LevelSave.hpp"

namespace {

struct State {
    std::vector<engine::Ref<BaseEnemyBehavior>> alive;
};

State& S() { return ServiceState<State>(); }

}  // namespace

namespace RoomView {

std::vector<BaseEnemyBehavior*> AliveEnemies() {
    std::vector<engine::Ref<BaseEnemyBehavior>>& list = S().alive;
    // Prunes the stored list itself, so an enemy found dead here is gone for later calls too and
    // has to be registered again if it comes back to life.
    std::erase_if(list, [](const engine::Ref<BaseEnemyBehavior>& e) { return !e || e->IsDead(); });
    // The result is a separate vector, so a caller may register or unregister enemies while
    // walking it. The pointers are raw and do not keep the enemies alive.
    std::vector<BaseEnemyBehavior*> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(e.get());
    return out;
}

// Outside a level (the enemies' own fixtures, the benchmark) an enemy still fights: play is on, level 1, no heal
// drops and no level data for the balance.
bool IsGameplayActive() {
    const IEnemyRoom* room = IEnemyRoom::Current();
    return !room || room->IsGameplayActive();
}
int EnemiesLevel() {
    const IEnemyRoom* room = IEnemyRoom::Current();
    // A room without a loaded level still answers 1.
    return room && room->HasLevel() ? room->EnemiesLevel() : 1;
}
float HealSpawnPercent() {
    const IEnemyRoom* room = IEnemyRoom::Current();
    return room ? room->HealSpawnPercent() : 0.0f;
}
bool HasLevelData() {
    const IEnemyRoom* room = IEnemyRoom::Current();
    return room && room->HasLevel();
}
int RequiredUpg() {
    const IEnemyRoom* room = IEnemyRoom::Current();
    return room ? room->RequiredUpg() : 0;
}
int WorldIndex() {
    std::shared_ptr<LevelSave> save = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
    return save ? save->WorldIndex : 0;
}
int LevelIndex() {
    std::shared_ptr<LevelSave> save = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
    return save ? save->LevelIndex : 0;
}

void Register(BaseEnemyBehavior* enemy) {
    auto& list = S().alive;
    // Registering an enemy twice keeps one entry, so AliveEnemies does not return it twice.
    if (std::find(list.begin(), list.end(), enemy) == list.end()) list.emplace_back(enemy);
}

void Unregister(BaseEnemyBehavior* enemy) {
    std::erase_if(S().alive, [enemy](const engine::Ref<BaseEnemyBehavior>& e) { return !e || e.get() == enemy; });
}

}  // namespace RoomView
