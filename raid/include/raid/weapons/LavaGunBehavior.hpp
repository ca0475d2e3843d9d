#pragma once
// The template lava gun: with a target in clear sight it lobs shells that land near the target and
// explode, harder at the centre; the arc grows with the distance.
#include "raid/weapons/TemplateGunBehavior.hpp"

class LavaGunBehavior : public TemplateGunBehavior {
public:
    void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon) override;
    void GunUpdate() override;

    float ShootingRadius() const { return shootingRadius; }

    // --- editor fields
    engine::Ref<engine::Transform> graphicsTransform;  // what recoils
    float explosionRadius = 2.0f;
    Corvane::DuoFloat bulletHeight{1.0f, 3.0f};  // arc height near and far

protected:
    engine::Transform* Holder(BaseCharacterGraphics* characterGraphics) const override;

private:
    float shootingRadius = 0.0f;
};
