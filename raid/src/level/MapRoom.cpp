/*
 * Publishes the most recently woken room through one shared reference.
 */
#include "raid/level/MapRoom.hpp"

#include "ServiceState.hpp"

namespace {
struct State {
    engine::Ref<MapRoom> current;
};
State& S() { return ServiceState<State>(); }
}  // namespace

void MapRoom::Awake() { S().current = this; }

void MapRoom::OnDestroy() {
    // A room that woke later has already replaced this one and must stay current.
    if (S().current.get() == this) S().current.reset();
}

MapRoom* MapRoom::Current() { return S().current.get(); }
