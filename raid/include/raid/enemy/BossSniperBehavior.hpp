#pragma once
// The boss sniper: it walks between its patrol points and at each one aims a two-colour laser that
// ricochets off walls, then fires one bullet along the laser's path. Its machine is
// BossSniperStateMachine; the shot and the end of the attack come from its animation events (Hit,
// HitFinish).
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/BossSniperLaserLine.hpp"

namespace engine {
class MeshRenderer;
}

class BossSniperBehavior : public BaseEnemyBehavior {
public:
    static constexpr float LaserLength = 300.0f;     // metres a segment reaches without a hit
    static constexpr float BounceLimit = 0.96f;      // |d . r| beyond it ends the chain
    static constexpr float HitPointBackOff = 0.2f;   // a corner sits this far before the wall
    static constexpr float BulletDistance = 1000.0f;

    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void OnDeath() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    void MakeLaserYellow();
    void MakeLaserRed();
    // Casts the ricochet path from the muzzle along the facing and draws a segment per leg.
    void AimLaser();
    void DisableLaser();
    void EnableLaser();

    float YellowLaserAinimgDuration() const { return yellowAimingDuration; }
    float RedLaserAimingDuration() const { return redAimingDuration; }
    bool CanAimDuringRedLaserStage() const { return canAimDuringRedLaserStage; }
    // The corners of the last aim, the bullet's path.
    const std::vector<engine::Vector3>& LaserHitPoints() const { return lasetHitPoints; }
    const std::vector<BossSniperLaserLine>& Lasers() const { return lasers; }

    // --- editor fields
    std::string bulletPrefab;
    float bulletSpeed = 40.0f;
    engine::Ref<engine::Transform> shootingPoint;
    engine::Ref<engine::ParticleSystem> gunFireParticle;
    uint32_t collisionLayer = 0;  // what the laser bounces off and ends at
    std::vector<engine::Ref<engine::MeshRenderer>> laserRenderers;
    float yellowAimingDuration = 1.2f;
    float redAimingDuration = 0.5f;
    bool canAimDuringRedLaserStage = false;
    float laserThickness = 0.06f;
    engine::Color yellowLaserColor{1.0f, 0.85f, 0.1f, 1.0f};
    engine::Color redLaserColor{1.0f, 0.1f, 0.1f, 1.0f};
    engine::Ref<engine::GameObject> auraParticle;

private:
    void SetLaserColor(engine::Color color);
    void Shoot();

    std::vector<BossSniperLaserLine> lasers;
    std::vector<engine::Vector3> lasetHitPoints;
};
