#pragma once
// One spawn point of a house's enemies: where an enemy appears when the house fills, and whether the point
// may produce an elite (49 in 100 at difficulty 1, 69 in 100 at difficulty 2, never at difficulty 0).
#include "engine/core/Transform.hpp"
#include "raid/enemy/EnemyType.hpp"

class BaseEnemyBehavior;

struct EnemyRefreshData {
    // Spawns one enemy of `type` at the point, active at once, with the raid's enemy stats. Null when the
    // point, the enemy record or the room is missing (logged).
    BaseEnemyBehavior* Refresh(EnemyType type) const;
    // Whether a point marked elite makes an elite at `difficulty` for a draw `roll` of 0..99.
    static bool EliteAt(int difficulty, int roll);

    engine::Ref<engine::Transform> transform;  // the spawn pose: position, rotation and scale
    bool IsElite = false;
};
