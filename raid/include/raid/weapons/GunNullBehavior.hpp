#pragma once
// The empty hands, mounted when the active gun slot is empty: the hands leave the rig, the attack and
// reload buttons hide, and nothing is ever fired.
#include "engine/core/Event.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"

class GunNullBehavior : public BaseGunBehavior {
public:
    void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon) override;
    void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon, const WeaponUpgrade* upgrade) override;
    void Reload() override;
    void OnGunUnloaded() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    void RecalculateDamage() override {}

private:
    void SetHands(float weight);
    void Apply();

    bool mounted = false;
    engine::ListenerId hudListener = 0;
};
