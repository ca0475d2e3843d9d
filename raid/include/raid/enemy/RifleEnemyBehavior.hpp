#pragma once
// The rifle enemy: a shooter like the pistol (its "Shoot" clip's Hit event fires one bullet along its
// facing, HitFinish ends the attack), with a two-handed gun. Its health bar follows it always.
#include "raid/enemy/RangeEnemyBehaviour.hpp"

class RifleEnemyBehavior : public RangeEnemyBehaviour {
public:
    void FixedUpdate() override;
};
