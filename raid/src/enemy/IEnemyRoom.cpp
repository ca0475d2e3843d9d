/*
 * Holds the pointer to the current room in service state; Install(nullptr) leaves no room.
 */
#include "raid/enemy/IEnemyRoom.hpp"

#include "ServiceState.hpp"

namespace {
struct State {
    IEnemyRoom* room = nullptr;
};
State& S() { return ServiceState<State>(); }
}  // namespace

IEnemyRoom* IEnemyRoom::Current() { return S().room; }

void IEnemyRoom::Install(IEnemyRoom* room) { S().room = room; }
