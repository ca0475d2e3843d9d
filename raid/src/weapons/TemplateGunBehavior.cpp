#include "raid/weapons/TemplateGunBehavior.hpp"

#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/weapons/PhysicsHelper.hpp"
#include "weapons/GunAim.hpp"

void TemplateGunBehavior::OnDestroy() { bulletPool.reset(); }

void TemplateGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData) {
    BaseGunBehavior::Init(character, weaponData);
    nextShootTime = lastShootTime = 0.0f;
    const WeaponUpgrade* upgrade = weaponData ? weaponData->GetCurrentUpgrade() : nullptr;
    bulletPool = MakeBulletPool(upgrade ? upgrade->bulletPrefab : std::string(), PoolPrefix());
    RecalculateDamage();
}

void TemplateGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData, const WeaponUpgrade*) {
    // By class, not by weapon name: every template gun needs its own pool before its first shot.
    Init(character, weaponData);
}

void TemplateGunBehavior::Reload() {
    if (bulletPool) bulletPool->ReturnToPoolEverything(true);
}

void TemplateGunBehavior::OnGunUnloaded() { bulletPool.reset(); }

void TemplateGunBehavior::PlaceGun(BaseCharacterGraphics* graphics) {
    if (!graphics) return;
    engine::Transform* holder = Holder(graphics);
    AttachTo(holder ? holder : graphics->transform());
}

void TemplateGunBehavior::RecalculateDamage() {
    const WeaponUpgrade* upgrade = weapon ? weapon->GetCurrentUpgrade() : nullptr;
    if (!upgrade) return;
    damage = upgrade->damage;
    attackDelay = 1.0f / upgrade->fireRate;
    bulletSpeed = upgrade->bulletSpeed;
    TakeNumbers(*upgrade);
}

float TemplateGunBehavior::Now() { return engine::Time::timeSinceLevelLoad(); }

void TemplateGunBehavior::MarkShot() {
    const float now = Now();
    nextShootTime = now + attackDelay;
    lastShootTime = now;
}

void TemplateGunBehavior::ShowCooldown() const {
    AttackButtonBehavior::SetReloadFill(GunAim::CooldownFill(Now(), lastShootTime, nextShootTime));
}

void TemplateGunBehavior::ShakeCamera() {
    if (CameraRig::VirtualCamera* camera = CameraRig::CameraController::GetCamera(CameraRig::CameraType::Gameplay))
        camera->Shake(0.04f, 0.04f, 0.3f, 0.8f);
}

bool TemplateGunBehavior::OnEnemyLayer(const engine::Collider* collider) {
    return collider && collider->gameObject()->layer() == PhysicsHelper::LAYER_ENEMY();
}
