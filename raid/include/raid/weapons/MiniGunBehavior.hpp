#pragma once
// The template minigun: fires with or without a target on its cadence, its barrel spinning every
// physics step; a line of fire that meets nothing marks the target ring unreachable.
#include <vector>

#include "raid/weapons/TemplateGunBehavior.hpp"

class MiniGunBehavior : public TemplateGunBehavior {
public:
    static constexpr float kRecoilOffset = -0.0825f;

    void GunUpdate() override;

    float Spread() const { return spread; }

    // --- editor fields
    engine::Ref<engine::Transform> barrelTransform;
    float fireRotationSpeed = 0.0f;        // degrees per physics step
    std::vector<float> bulletStreamAngles;  // empty: one stream at 0

protected:
    engine::Transform* Holder(BaseCharacterGraphics* characterGraphics) const override;
    std::string PoolPrefix() const override { return "Minigun_"; }
    void TakeNumbers(const WeaponUpgrade& upgrade) override { spread = upgrade.spread; }

private:
    float spread = 0.0f;
};
