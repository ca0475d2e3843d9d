#pragma once
// A weapon on the ground: the player takes it at the upgrade of its level.
#include "raid/drop/BaseDropBehavior.hpp"

class WeaponData;

class WeaponDropBehavior : public BaseDropBehavior {
public:
    // No weapon logs "Weapon data is null!".
    void SetWeaponData(WeaponData* data, int level);
    WeaponData* Weapon() const { return weapon; }

protected:
    void ApplyReward(bool autoReward) override;

private:
    WeaponData* weapon = nullptr;
    int weaponLevel = 0;
};
