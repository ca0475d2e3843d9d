/*
 * Registers the live MapDisplay for Instance; OnDestroy clears the entry only if it is still this
 * one.
 */
#include "raid/ui/game/MapDisplay.hpp"

#include "ServiceState.hpp"

namespace {
engine::Ref<MapDisplay>& Live() { return ServiceState<engine::Ref<MapDisplay>>(); }
}  // namespace

MapDisplay* MapDisplay::Instance() { return Live().get(); }

void MapDisplay::Awake() { Live() = this; }

void MapDisplay::OnDestroy() {
    if (Live().get() == this) Live() = {};
}
