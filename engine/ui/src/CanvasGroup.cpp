/*
 * Combines the enabled canvas groups from a transform up to its root: alphas multiply, while a
 * single false flag decides the other two queries.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace engine::ui {
namespace {
// Stops early when fn returns false. ignoreParentGroups ends the walk only after the object's
// remaining groups are visited.
template <class Fn>
void WalkGroups(const Transform* t, Fn&& fn) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const Transform* t) {
    float a = 1.0f;
    WalkGroups(t, [&](CanvasGroup* g) {
        // Two nested groups at 0.5 give 0.25.
        a *= math::Clamp01(g->alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
    bool ok = true;
    // The assignment is also the return value, so the first false ends the walk and stays in ok.
    WalkGroups(t, [&](CanvasGroup* g) { return ok = g->interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* t) {
    bool ok = true;
    WalkGroups(t, [&](CanvasGroup* g) { return ok = g->blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
