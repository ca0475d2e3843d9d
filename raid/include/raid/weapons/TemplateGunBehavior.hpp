#pragma once
// What the four template guns share. A template gun takes its numbers from the weapon's saved upgrade
// level, not from a wear tier, so it sets itself up in the two-argument Init whichever form mounts it;
// its bullets come from a pool of the current entry's bullet template that lives as long as the gun.
#include <memory>
#include <string>

#include "framework/pool/Pool.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"
#include "raid/weapons/GunCadence.hpp"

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

    float AttackDelay() const { return cadence.attackDelay; }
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

    // Where a line of fire starts: the gun itself, its muzzle, or 1.5 units behind the muzzle.
    enum class RayStart { Gun, Muzzle, BehindMuzzle };
    enum class Sight { Blocked, NotFacing, Clear };
    // Aims shootDirection at `target` at the muzzle's height and casts along it from each start in turn
    // until one meets something: blocked unless that is an Enemy-layer collider, then clear when the gun
    // faces within the aim angle.
    Sight SeesTarget(const BaseEnemyBehavior& target, std::initializer_list<RayStart> starts);
    void ShowCooldown() const;
    static bool OnEnemyLayer(const engine::Collider* collider);

    GunCadence cadence;
    Corvane::DuoFloat bulletSpeed{20.0f, 20.0f};
    std::unique_ptr<Corvane::Pool> bulletPool;
    engine::Vector3 shootDirection{0.0f, 0.0f, 1.0f};
};
