/*
 * Gives guns that shoot pooled bullets their pool, their numbers and their aiming test. Init must
 * come before the first shot: it resets the cadence, builds the pool from the current upgrade's
 * bullet prefab and reads the numbers through RecalculateDamage. Derived guns run their own
 * GunUpdate on top, asking SeesTarget before they fire.
 */
#include "raid/weapons/TemplateGunBehavior.hpp"

#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/weapons/PhysicsHelper.hpp"
#include "weapons/GunAim.hpp"

void TemplateGunBehavior::OnDestroy() { bulletPool.reset(); }

void TemplateGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData) {
    BaseGunBehavior::Init(character, weaponData);
    cadence.Reset();
    const WeaponUpgrade* upgrade = weaponData ? weaponData->GetCurrentUpgrade() : nullptr;
    bulletPool = MakeBulletPool(upgrade ? upgrade->bulletPrefab : std::string(), PoolPrefix());
    RecalculateDamage();
}

// The upgrade argument is ignored; the other overload takes the current upgrade from weaponData.
void TemplateGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData, const WeaponUpgrade*) {
    // By class, not by weapon name: every template gun needs its own pool before its first shot.
    Init(character, weaponData);
}

// Calls the bullets back but keeps the pool, so the gun can go on firing. OnGunUnloaded drops the
// pool itself, and firing then needs a new Init.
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
    // Without an upgrade the earlier numbers stay as they are.
    if (!upgrade) return;
    damage = upgrade->damage;
    // A rate of 4 gives a delay of 0.25. The division needs a rate above 0, which
    // WeaponUpgrade::Read demands of loaded values.
    cadence.attackDelay = 1.0f / upgrade->fireRate;
    bulletSpeed = upgrade->bulletSpeed;
    TakeNumbers(*upgrade);
}

void TemplateGunBehavior::ShowCooldown() const { AttackButtonBehavior::SetReloadFill(cadence.CooldownFill()); }

// Also refreshes shootDirection, whatever the result.
TemplateGunBehavior::Sight TemplateGunBehavior::SeesTarget(const BaseEnemyBehavior& target, std::initializer_list<RayStart> starts) {
    const engine::Vector3 muzzle = shootPoint ? shootPoint->position() : transform()->position();
    shootDirection = GunAim::DirectionAtMuzzleHeight(muzzle, target.Position());
    const engine::Vector3 unit = engine::math::Normalized(shootDirection);
    std::optional<engine::RaycastHit> hit;
    for (RayStart start : starts) {
        // The direction is normalized for the start behind the muzzle, so that it lies 1.5 units
        // back however far the target is.
        const engine::Vector3 origin = start == RayStart::Gun      ? transform()->position()
                                       : start == RayStart::Muzzle ? muzzle
                                                                   : muzzle - unit * 1.5f;
        hit = engine::Physics::Raycast(origin, shootDirection, kLineOfFire, targetLayers,
                                       engine::QueryTriggerInteraction::Ignore);
        // The first start whose ray hits anything decides, even if that is a wall; later starts
        // are tried only after a ray that met nothing.
        if (hit) break;
    }
    // Any collider on the enemy layer will do, not just the target's own. A ray that meets nothing
    // within kLineOfFire counts as blocked.
    if (!hit || !OnEnemyLayer(hit->collider)) return Sight::Blocked;
    return GunAim::Faces(shootDirection, transform()->forward(), kAimAngle) ? Sight::Clear : Sight::NotFacing;
}

void TemplateGunBehavior::ShakeCamera() {
    if (CameraRig::VirtualCamera* camera = CameraRig::CameraController::GetCamera(CameraRig::CameraType::Gameplay))
        camera->Shake(0.04f, 0.04f, 0.3f, 0.8f);
}

bool TemplateGunBehavior::OnEnemyLayer(const engine::Collider* collider) {
    return collider && collider->gameObject()->layer() == PhysicsHelper::LAYER_ENEMY();
}
