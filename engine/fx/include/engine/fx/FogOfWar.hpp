#pragma once
// Fog of war by distance: revealers uncover a circle around themselves on the ground plane (x and z;
// height plays no part), hiders are told when they come out of the fog and when they go back into it.
// Checked once a frame after Update; a hider learns its first state on the first check after it is
// enabled.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/fx/FogHider.hpp"
#include "engine/fx/FogRevealer.hpp"

namespace engine {

class FogOfWar {
public:
    // Whether any enabled revealer reaches `point` now.
    static bool IsRevealed(const Vector3& point);
    // The enabled revealers, for drawing the uncovered circles.
    static std::vector<FogRevealer*> Revealers();
    // Checks every hider now and sends the changes; the frame loop calls it each frame.
    static void Refresh();
};

}  // namespace engine
