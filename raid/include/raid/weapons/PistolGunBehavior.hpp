#pragma once
// The gun of the raids. It fires on its own cadence at the targeted enemy (or straight ahead) when the
// line of fire is clear and the target lies within 40 degrees of its facing, spends one round of the
// active slot's magazine per shot however many pellets fly, and reloads that magazine from ammunition in
// the backpack through a timed routine.
//
// A reload belongs to the gun and the slot it started for: mounting (Init), unloading or hiding the gun
// ends it. An empty magazine starts a reload by itself once; when the backpack has no ammunition it waits
// until some arrives instead of trying again on every physics step.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Routine.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"
#include "raid/weapons/GunCadence.hpp"

namespace engine {
class ParticleSystem;
}
class BaseEnemyBehavior;

class PistolGunBehavior : public BaseGunBehavior {
public:
    static constexpr float kAimAngle = 40.0f;       // degrees; a target at this angle or more is not fired at
    static constexpr float kLineOfFire = 300.0f;    // length of the line-of-fire ray
    static constexpr float kRecoilOffset = -0.0825f;

    void OnDisable() override;
    void OnDestroy() override;

    void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon, const WeaponUpgrade* upgrade) override;
    void GunUpdate() override;
    void Reload() override;
    void OnGunUnloaded() override;
    void PlaceGun(BaseCharacterGraphics* characterGraphics) override;
    void RecalculateDamage() override;

    // The HUD's reload button: reloads the active slot unless a reload runs.
    void ReloadAmmo();

    bool IsReloading() const { return IsReloadAmmo; }
    float AttackDelay() const { return cadence.attackDelay; }
    float Spread() const { return spread; }
    const WeaponUpgrade* CurrentUpgrade() const { return currentUpgrade; }
    engine::Vector3 ShootDirection() const { return shootDirection; }
    Corvane::Pool* BulletPool() const { return bulletPool.get(); }

    // --- editor fields
    engine::Ref<engine::ParticleSystem> shootParticleSystem;  // muzzle flash
    uint32_t targetLayers = 0;                                // layers of the line-of-fire ray
    float bulletDisableTime = 2.0f;                           // seconds a bullet flies
    float fireRotationSpeed = 0.0f;                           // not used
    std::vector<float> bulletStreamAngles;                    // one bullet per entry per pellet; empty: {0}
    engine::AudioClipPtr ShotClip;
    engine::AudioClipPtr ReloadAmmoClip;

private:
    engine::Routine ReloadAmmoRoutine(int slot, const void* item);
    void StartReload();
    void CancelReload();
    void BindHud();
    bool HasAmmunition() const;

    float spread = 0.0f;
    GunCadence cadence;
    Corvane::DuoFloat bulletSpeed{20.0f, 20.0f};
    std::unique_ptr<Corvane::Pool> bulletPool;
    engine::Vector3 shootDirection{0.0f, 0.0f, 1.0f};
    const WeaponUpgrade* currentUpgrade = nullptr;
    bool IsReloadAmmo = false;
    bool waitingForAmmunition = false;  // the last automatic reload found no ammunition
    engine::RoutineHandle ReloadAmmoCoroutine;
    engine::ListenerId hudListener = 0;
};
