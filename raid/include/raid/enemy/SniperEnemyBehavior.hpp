#pragma once
// The sniper: a two-colour laser aim (its own machine state), then one fast bullet along its facing.
#include <string>

#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace engine {
class Renderer;
}

class SniperEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float BulletDistance = 200.0f;
    static constexpr float LaserLength = 150.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    void EnableLaser();
    void MakeLaserRed();
    void DisableLaser();
    // Stretches the laser from the weapon exit to the first obstacle or the player ahead, or 150 m out.
    void AimLaser();

    engine::Transform* WeaponExit() const { return weaponExit.get(); }
    engine::Transform* LaserTransform() const { return laserTransform.get(); }
    float YellowAimingDuration() const { return yellowAimingDuration; }
    float RedAimingDuration() const { return redAimingDuration; }
    bool IsRedStatic() const { return isRedStatic; }

    // Editor fields.
    engine::AudioClipPtr bulletClip;
    engine::Ref<engine::Transform> weaponExit;
    engine::Ref<engine::Transform> laserTransform;
    engine::Ref<engine::Renderer> laserRenderer;
    engine::Color alertColor{1.0f, 0.85f, 0.1f, 1.0f};
    engine::Color redColor{1.0f, 0.1f, 0.1f, 1.0f};
    std::string bulletPrefab;
    float bulletSpeed = 40.0f;
    float yellowAimingDuration = 1.0f;
    float redAimingDuration = 0.5f;
    bool isRedStatic = true;
    engine::Ref<engine::ParticleSystem> gunFireParticle;

private:
    void SetLaserColor(engine::Color color);
};
