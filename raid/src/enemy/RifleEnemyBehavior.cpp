/*
 * Calls FollowHealthBar after each base physics step, without testing for active gameplay.
 */
#include "raid/enemy/RifleEnemyBehavior.hpp"

void RifleEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthBar();
}
