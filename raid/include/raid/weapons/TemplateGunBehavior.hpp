#pragma once
// What the four template guns share. A template gun takes its numbers from the weapon's saved upgrade
// level, not from a wear tier, so it sets itself up in the two-argument Init whichever form mounts it;
// its bullets come from a pool of the current entry's bullet template that lives as long as the gun.
#include <memory>
#include <string>

#include "framework/pool/Pool.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"

namespace engine {
class ParticleSystem;
}

class TemplateGunBehavior : public BaseGunBehavior {
public:
    static constexpr float kAimAngle = 40.0f;
    static constexpr float kLineOfFire = 300.0f;

    void OnDestroy() override;

    // Stores both, makes the bullet pool and takes the numbers of the weapon's current entry.
    void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon) override;
    void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon, const WeaponUpgrade* upgrade) override;
    void Reload() override;
    void OnGunUnloaded() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    // Damage, the shot delay (1 / fire rate) and the bullet speed of the current entry, then the gun's own.
    void RecalculateDamage() override;

    // The gameplay camera's short shake of every heavy shot and every lava blast.
    static void ShakeCamera();

    float AttackDelay() const { return attackDelay; }
    Corvane::Pool* BulletPool() const { return bulletPool.get(); }
    engine::Vector3 ShootDirection() const { return shootDirection; }

    // --- editor fields
    engine::Ref<engine::ParticleSystem> shootParticleSystem;
    uint32_t targetLayers = 0;  // layers of the line-of-fire rays
    float bulletDisableTime = 2.0f;

protected:
    // The model's mounting point for this gun.
    virtual engine::Transform* Holder(BaseCharacterGraphics* characterGraphics) const = 0;
    virtual std::string PoolPrefix() const { return {}; }
    // The gun's own numbers of `upgrade` (spread, spread angle).
    virtual void TakeNumbers(const WeaponUpgrade& upgrade) {}

    // Scaled seconds since the level was loaded.
    static float Now();
    // Whether the gun is ready to fire.
    bool Ready() const { return nextShootTime < Now(); }
    // After a shot: the next one in attackDelay.
    void MarkShot();
    void ShowCooldown() const;
    static bool OnEnemyLayer(const engine::Collider* collider);

    float attackDelay = 1.0f;
    Corvane::DuoFloat bulletSpeed{20.0f, 20.0f};
    float nextShootTime = 0.0f;
    float lastShootTime = 0.0f;
    std::unique_ptr<Corvane::Pool> bulletPool;
    engine::Vector3 shootDirection{0.0f, 0.0f, 1.0f};
};
