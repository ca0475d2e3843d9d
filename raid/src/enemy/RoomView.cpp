#include "RoomView.hpp"

#include <algorithm>

#include "ServiceState.hpp"
#include "engine/core/Ref.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace {

struct State {
    std::vector<engine::Ref<BaseEnemyBehavior>> alive;
};

State& S() { return ServiceState<State>(); }

}  // namespace

namespace RoomView {

std::vector<BaseEnemyBehavior*> AliveEnemies() {
    std::vector<engine::Ref<BaseEnemyBehavior>>& list = S().alive;
    std::erase_if(list, [](const engine::Ref<BaseEnemyBehavior>& e) { return !e || e->IsDead(); });
    std::vector<BaseEnemyBehavior*> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(e.get());
    return out;
}

bool IsGameplayActive() { return true; }
int EnemiesLevel() { return 1; }
float HealSpawnPercent() { return 0.0f; }
bool HasLevelData() { return true; }
int RequiredUpg() { return 0; }
int WorldIndex() { return 0; }
int LevelIndex() { return 0; }

void Register(BaseEnemyBehavior* enemy) {
    auto& list = S().alive;
    if (std::find(list.begin(), list.end(), enemy) == list.end()) list.emplace_back(enemy);
}

void Unregister(BaseEnemyBehavior* enemy) {
    std::erase_if(S().alive, [enemy](const engine::Ref<BaseEnemyBehavior>& e) { return !e || e.get() == enemy; });
}

}  // namespace RoomView
