/*
 * Owns the UI registry and hooks layout and event handling into the engine loop. The first call to
 * UI() installs the systems; a reset empties the registry and clears the installed flag, so the
 * next call installs them again.
 */
#include "Registry.hpp"

#include "engine/core/Loop.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui::detail {
namespace {

struct State {
    Registry reg;
    bool installed = false;
    bool hookAdded = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

Registry& UI() {
    State& s = S();
    // Kept apart from installed and left set by the reset, so that repeated resets don't stack up
    // hooks.
    if (!s.hookAdded) {
        s.hookAdded = true;
        Loop::AddResetHook([] {
            S().reg = Registry{};
            S().installed = false;
        });
    }
    if (!s.installed) {
        s.installed = true;
        // Layout, then events against what is laid out, then layout again for what the handlers changed.
        Loop::AddSystem(LoopPhase::Layout, "ui layout", [] { RunLayout(); }, 0);
        Loop::AddSystem(LoopPhase::Layout, "ui events", [] { RunEvents(); }, 10);
        Loop::AddSystem(LoopPhase::Layout, "ui layout after events", [] { RunLayout(); }, 20);
    }
    return s.reg;
}

void RunLayout() {
    // Live() returns a separate list, so components may register or unregister during the loop
    // without disturbing the iteration.
    for (Canvas* c : UI().canvases.Live()) {
        if (!c->isRootCanvas() || !c->gameObject()->activeInHierarchy()) continue;
        // The scaler and the root rect come before the rebuild, which measures against that rect.
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
        c->UpdateRootRect();
        ForceRebuildLayoutImmediate(RectOf(c));
    }
    for (Selectable* s : UI().selectables.Live()) s->UpdateVisualState();
}

void RunEvents() {
    if (EventSystem* es = EventSystem::current()) es->Process();
}

}  // namespace engine::ui::detail
