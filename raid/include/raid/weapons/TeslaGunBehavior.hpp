#pragma once
// The template tesla gun: charges while a target is held, fires a chain bullet once charged and the
// target is visible, and drops the charge when the target is lost.
#include "engine/core/GameObject.hpp"
#include "raid/weapons/TemplateGunBehavior.hpp"

class TeslaGunBehavior : public TemplateGunBehavior {
public:
    static constexpr float kBulletLifetime = 5.0f;

    void GunUpdate() override;
    void RecalculateDamage() override;

    bool IsCharging() const { return isCharging; }
    bool IsCharged() const { return isCharged; }

    // --- editor fields (shootParticleSystem is the charge particle)
    engine::Ref<engine::GameObject> lightningLoopParticle;
    float chargeDuration = 1.0f;  // seconds, above 0
    Corvane::DuoInt targetsHitGoal{3, 3};

protected:
    engine::Transform* Holder(BaseCharacterGraphics* characterGraphics) const override;

private:
    bool IsEnemyVisible();
    void Fire();
    void CancelCharge();

    bool isCharging = false;
    bool isCharged = false;
    bool isChargeParticleActivated = false;
    float fullChargeTime = 0.0f;
    float startChartgeTime = 0.0f;
};
