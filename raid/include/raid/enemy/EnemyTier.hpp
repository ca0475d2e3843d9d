#pragma once
// How strong an enemy is; also the tier of a loot container and of the bodies that drop an item.
#include <cstdint>

enum class EnemyTier : int32_t {
    Regular = 0,
    Elite = 1,
    Boss = 2,
};
