#pragma once
// A holder of health that a floating health bar reads: the player and every enemy.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
};
