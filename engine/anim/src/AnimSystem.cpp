/*
 * Holds the registered animators and constraints in one process-wide State and steps them from a
 * single loop system. The first Register call puts Tick into the loop, while Unregister only edits
 * the lists. Tick advances all animators before the first constraint solves.
 */
#include "AnimSystem.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/TwoBoneIKConstraint.hpp"
#include "engine/core/ComponentList.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"

namespace engine::anim {
namespace {

struct State {
    ComponentList<Animator> animators;
    ComponentList<TwoBoneIKConstraint> constraints;
    int system = 0;
};

State& S() {
    static State s;
    return s;
}

void Tick() {
    State& s = S();
    s.animators.ForEach([](Animator* a) {
        a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                       : Time::deltaTime());
    });
    s.constraints.ForEach([](TwoBoneIKConstraint* c) { c->Solve(); });
}

// After a loop reset the hook empties both lists and sets system back to 0, so the next Register
// adds Tick again. hooked is not reset, which keeps the hook from being added twice.
void EnsureSystem() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Loop::Reset drops every system; start afresh with it.
        Loop::AddResetHook([] { S() = State{}; });
    }
    if (!S().system) S().system = Loop::AddSystem(LoopPhase::AfterUpdate, "animation", Tick);
}

}  // namespace

void Register(Animator* a) {
    EnsureSystem();
    S().animators.Add(a);
}
void Unregister(const Animator* a) { S().animators.Remove(a); }
void Register(TwoBoneIKConstraint* c) {
    EnsureSystem();
    S().constraints.Add(c);
}
void Unregister(const TwoBoneIKConstraint* c) { S().constraints.Remove(c); }

}  // namespace engine::anim
