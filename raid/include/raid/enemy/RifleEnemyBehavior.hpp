#pragma once
// The rifle enemy of the template: it aims like a shooter but its attack does nothing and it ignores
// every animation event, so it stands aiming. Its health bar follows it always.
#include "raid/enemy/BaseEnemyBehavior.hpp"

class RifleEnemyBehavior : public BaseEnemyBehavior {
public:
    void FixedUpdate() override;
    void Attack() override {}
    void OnAnimatorCallback(EnemyCallbackType) override {}
};
