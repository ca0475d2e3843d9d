#pragma once
// The template shotgun: with a target in clear sight it fires a spray of pellets along the character's
// facing, the first straight and the others turned within half the spread angle either way.
#include "raid/weapons/TemplateGunBehavior.hpp"

class ShotgunBehavior : public TemplateGunBehavior {
public:
    void GunUpdate() override;

    float BulletSpreadAngle() const { return bulletSpreadAngle; }

protected:
    engine::Transform* Holder(BaseCharacterGraphics* characterGraphics) const override;
    void TakeNumbers(const WeaponUpgrade& upgrade) override { bulletSpreadAngle = upgrade.spread; }

private:
    float bulletSpreadAngle = 0.0f;
};
