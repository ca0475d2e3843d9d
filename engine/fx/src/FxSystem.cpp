/*
 * Owns the effects state and its frame pass, which is registered on first need.
 */
#include "FxSystem.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/fx/FogOfWar.hpp"

namespace engine::fx {
namespace {

State& Raw() {
    static State s;
    return s;
}

void Tick() {
    Raw().particles.ForEach([](ParticleSystem* p) { p->Simulate(Time::deltaTime()); });
    FogOfWar::Refresh();
}

}  // namespace

State& S() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook is added once per process; clearing the state also zeroes the system id, so the
        // next NeedFramePass registers the pass again.
        Loop::AddResetHook([] { Raw() = State{}; });
    }
    return Raw();
}

void NeedFramePass() {
    State& s = S();
    if (!s.system) s.system = Loop::AddSystem(LoopPhase::AfterUpdate, "effects", Tick);
}

}  // namespace engine::fx
