#pragma once
// Watches the player's distance to every registered toggle once a frame (a routine on the tween
// engine's object) and tells each one once per crossing when the player comes within its showing
// distance and when the player leaves it. Only toggles that are showing are watched.
#include "raid/tutorial/IDistanceToggle.hpp"

namespace engine {
class Transform;
}

class DistanceToggle {
public:
    // Watches from `playerTransform`; a second Init only changes the player.
    static void Init(engine::Transform* playerTransform);
    static void AddObject(IDistanceToggle* toggle);
    // Safe for a toggle that was never added.
    static void RemoveObject(IDistanceToggle* toggle);
    static void Enable();
    static void Disable();
    // Stops the routine and forgets the toggles and the player.
    static void Unload();
    // The player is within the toggle's showing distance.
    static bool IsInRange(const IDistanceToggle* toggle);

    static bool IsActive();
    static int Count();
};
