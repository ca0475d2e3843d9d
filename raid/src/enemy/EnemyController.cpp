#include "raid/enemy/EnemyController.hpp"

#include "ServiceState.hpp"

namespace {

struct State {
    engine::Ref<EnemyController> instance;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void EnemyController::OnDestroy() {
    if (S().instance.get() == this) S() = State{};
}

void EnemyController::Init() { S().instance = this; }

void EnemyController::OnLevelWillBeStarted() {}

EnemyController* EnemyController::Instance() { return S().instance.get(); }

EnemiesDatabase* EnemyController::Database() {
    EnemyController* c = S().instance.get();
    return c ? c->database : nullptr;
}
