#pragma once
// The listener of the player's enemy detector: told whenever the closest enemy changes (null when no
// enemy is near).
class BaseEnemyBehavior;

class IEnemyDetector {
public:
    virtual ~IEnemyDetector() = default;
    virtual void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) = 0;
};
