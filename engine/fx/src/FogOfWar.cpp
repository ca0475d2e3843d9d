/*
 * Compares hiders with the revealers' circles and calls a hider when its state changes. Hiders and
 * revealers come from the shared effects lists, which components join and leave as they are
 * switched on and off.
 */
#include "engine/fx/FogOfWar.hpp"

#include "FxSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/FogHider.hpp"
#include "engine/fx/FogRevealer.hpp"

namespace engine {
namespace {

bool Reaches(const FogRevealer* r, const Vector3& point) {
    const Vector3 p = r->transform()->position();
    const float dx = p.x - point.x, dz = p.z - point.z;
    // Squared distances avoid a root, and the edge counts as inside: radius 10 reaches a point 6
    // and 8 away, as 36 + 64 = 100.
    return dx * dx + dz * dz <= r->radius * r->radius;
}

}  // namespace

bool FogOfWar::IsRevealed(const Vector3& point) {
    for (FogRevealer* r : fx::S().revealers.Items())
        if (Reaches(r, point)) return true;
    return false;
}

std::vector<FogRevealer*> FogOfWar::Revealers() { return fx::S().revealers.Items(); }

void FogOfWar::Refresh() {
    fx::S().hiders.ForEach([](FogHider* h) {
        if (!h->isActiveAndEnabled()) return;  // switched off by another hider's handler this pass
        const bool now = IsRevealed(h->transform()->position());
        if (h->known_ && h->revealed_ == now) return;
        // Stored before the call, so a handler that asks the hider already gets the new state.
        h->known_ = true;
        h->revealed_ = now;
        if (now)
            h->OnReveal();
        else
            h->OnHide();
    });
}

}  // namespace engine
