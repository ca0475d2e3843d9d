/*
 * Fires bullet streams from a magazine kept by the character and refills it from carried
 * ammunition in a timed coroutine. GunUpdate drives both: an empty magazine leads to StartReload,
 * a loaded one to the ray and facing checks and then a shot. IsReloadAmmo marks a running reload
 * and ReloadAmmoCoroutine holds its handle; CancelReload clears both and must run before the gun
 * changes owner or goes away.
 */
#include "raid/weapons/PistolGunBehavior.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Button.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/weapons/GunHud.hpp"
#include "raid/weapons/PhysicsHelper.hpp"
#include "raid/weapons/PlayerBulletBehavior.hpp"
#include "weapons/GunAim.hpp"

void PistolGunBehavior::OnDisable() {
    // Hidden (the ragdoll) or going: a reload cannot finish, so none may be left marked as running.
    CancelReload();
}

void PistolGunBehavior::OnDestroy() { bulletPool.reset(); }

void PistolGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData, const WeaponUpgrade* upgrade) {
    // Init can run on a gun already in use, so a reload begun for the old owner is stopped before
    // the owner changes.
    CancelReload();
    waitingForAmmunition = false;
    BaseGunBehavior::Init(character, weaponData, upgrade);
    currentUpgrade = upgrade;
    cadence.Reset();

    bulletPool = MakeBulletPool(upgrade ? upgrade->bulletPrefab : std::string(), "PistolGun_");
    // Reads currentUpgrade and so must follow its assignment; with no upgrade the earlier values
    // stay.
    RecalculateDamage();

    // Repeated Init calls subscribe once. The direct BindHud below covers a HUD that was installed
    // earlier.
    if (!hudListener) hudListener = GunHud::Installed().Add(this, [this] { BindHud(); });
    BindHud();
    AttackButtonBehavior::SetReloadFill(0.0f);
    Corvane::AudioController::PlaySound(ReloadAmmoClip, 1.0f, 1.0f);
    Zarn::CameraController::SetDistance(-(upgrade ? upgrade->rangeRadius : 0.0f));
}

void PistolGunBehavior::BindHud() {
    engine::ui::Button* button = GunHud::ReloadButton();
    if (button) {
        // Clearing first keeps repeated binds from stacking handlers. It also removes those added
        // by others, so the button serves the gun bound last.
        button->onClick.Clear();
        button->onClick.Add(this, [this] { ReloadAmmo(); });
    }
    GunHud::SetReloadFill(0.0f);
}

void PistolGunBehavior::RecalculateDamage() {
    if (!currentUpgrade) return;
    damage = currentUpgrade->damage;
    // fireRate is in shots per second and must be above zero: 4 gives a delay of 0.25 s.
    cadence.attackDelay = 1.0f / currentUpgrade->fireRate;
    spread = currentUpgrade->spread;
    bulletSpeed = currentUpgrade->bulletSpeed;
}

void PistolGunBehavior::PlaceGun(BaseCharacterGraphics* graphics) {
    if (!graphics) return;
    engine::Transform* holder = graphics->MinigunHolderTransform();
    AttachTo(holder ? holder : graphics->transform());
}

void PistolGunBehavior::OnGunUnloaded() {
    CancelReload();
    bulletPool.reset();
}

// Only takes bullets back into the pool; the magazine is refilled through ReloadAmmo.
void PistolGunBehavior::Reload() {
    if (bulletPool) bulletPool->ReturnToPoolEverything(true);
}

void PistolGunBehavior::GunUpdate() {
    CharacterBehaviour* character = Character();
    if (!character) return;
    if (cadence.attackDelay > 0.2f) AttackButtonBehavior::SetReloadFill(cadence.CooldownFill());

    if (!cadence.Ready() || !character->IsAttackingAllowed()) return;
    AttackButtonBehavior::SetReloadFill(0.0f);

    int* magazine = character->Magazine(character->GunIndex);
    if (!magazine || *magazine <= 0) {
        // After an attempt that found no ammunition, the next waits until the backpack holds some.
        // Otherwise the message and error sound would repeat on every ready update.
        if (!IsReloadAmmo && (!waitingForAmmunition || HasAmmunition())) StartReload();
        return;
    }

    character->StopOnHealth();
    BaseEnemyBehavior* target = character->ClosestEnemyBehaviour();
    const engine::Vector3 muzzle = shootPoint ? shootPoint->position() : transform()->position();
    engine::Vector3 aimPoint;
    shootDirection = TargetHitPosition(aimPoint) ? engine::math::Normalized(aimPoint - muzzle)
                                                 : character->transform()->forward();

    // The shot is held only when there is a target and the ray meets something that is not an
    // enemy. A ray that meets nothing lets it go.
    if (auto hit = engine::Physics::Raycast(muzzle, shootDirection, kLineOfFire, targetLayers,
                                            engine::QueryTriggerInteraction::Ignore);
        hit && target && hit->collider->gameObject()->layer() != PhysicsHelper::LAYER_ENEMY())
        return;
    if (!GunAim::Faces(shootDirection, transform()->forward(), kAimAngle)) return;

    PlayRecoil(transform(), kRecoilOffset, cadence.attackDelay * 0.3f, cadence.attackDelay * 0.6f);
    if (engine::ParticleSystem* flash = shootParticleSystem.get()) flash->Play();
    cadence.MarkShot();

    if (bulletPool)
        FireStreams(*bulletPool, target, currentUpgrade ? currentUpgrade->bulletsPerShot.Random() : 1, bulletStreamAngles,
                    spread, bulletSpeed, bulletDisableTime);

    // A shot costs one round however many bullets it releases, and the count stops at 0.
    if (int* rounds = character->Magazine(character->GunIndex)) *rounds = std::max(*rounds - 1, 0);
    character->RefreshGun();
    character->OnGunShooted();
    // Firing breaks off a reload begun by hand with rounds still loaded. Rounds are moved only at
    // the end of a reload, so none are lost.
    if (IsReloadAmmo) CancelReload();
    Corvane::AudioController::PlaySound(ShotClip, 0.8f);
}

void PistolGunBehavior::ReloadAmmo() {
    if (IsReloadAmmo) return;
    // Forgets the last failed attempt; the routine sets the flag again if the backpack is still
    // empty.
    waitingForAmmunition = false;
    StartReload();
}

void PistolGunBehavior::StartReload() {
    CharacterBehaviour* character = Character();
    if (!character || !gameObject()->activeInHierarchy()) return;
    const int slot = character->GunIndex;
    const InventoryManager* inventory = InventoryManager::Instance();
    // The address only identifies what is in the slot. It is compared after the wait and never
    // dereferenced, so the item may go away meanwhile.
    const void* cell = inventory && slot >= 0 && size_t(slot) < inventory->WeaponItems.size()
                           ? inventory->WeaponItems[size_t(slot)].get()
                           : nullptr;
    // Set before the start, because the routine can finish inside StartCoroutine and clear it; set
    // afterwards, it would stay true and block later reloads.
    IsReloadAmmo = true;
    // The routine runs at once up to its first wait; one that ended there leaves no handle.
    const engine::RoutineHandle handle = StartCoroutine(ReloadAmmoRoutine(slot, cell));
    if (IsReloadAmmo) ReloadAmmoCoroutine = handle;
}

void PistolGunBehavior::CancelReload() {
    if (ReloadAmmoCoroutine) StopCoroutine(ReloadAmmoCoroutine);
    ReloadAmmoCoroutine = {};
    if (IsReloadAmmo) GunHud::SetReloadFill(0.0f);
    IsReloadAmmo = false;
}

// Looks at the gun in the current slot, using that gun's ammunition type; a missing gun or
// inventory counts as none.
bool PistolGunBehavior::HasAmmunition() const {
    const CharacterBehaviour* character = Character();
    const InventoryItem_Weapon* gun = character ? character->GunItem(character->GunIndex) : nullptr;
    const InventoryManager* inventory = InventoryManager::Instance();
    return gun && inventory && inventory->CarriedInBackpack(gun->Ammo) > 0;
}

engine::Routine PistolGunBehavior::ReloadAmmoRoutine(int slot, const void* cell) {
    // Each exit of the routine must call this, or IsReloadAmmo stays true and no further reload
    // starts.
    auto finish = [this] {
        IsReloadAmmo = false;
        ReloadAmmoCoroutine = {};
        if (CharacterBehaviour* c = Character()) c->RefreshGun();
    };
    CharacterBehaviour* character = Character();
    const InventoryItem_Weapon* gun = character ? character->GunItem(slot) : nullptr;
    int* magazine = character ? character->Magazine(slot) : nullptr;
    // A full magazine ends here, before any sound or wait.
    if (!gun || !magazine || *magazine >= gun->MaxCapacity) {
        finish();
        co_return;
    }
    if (!HasAmmunition()) {
        Corvane::MessageUI::HaveShowMessage(gun->Ammo + " 不足！");
        if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
            Corvane::AudioController::PlaySound(clips->错误);
        waitingForAmmunition = true;
        finish();
        co_return;
    }
    Corvane::AudioController::PlaySound(ReloadAmmoClip, 1.0f, 1.0f);
    const float duration = gun->ReloadAmmoTime;
    float elapsed = 0.0f;
    // With a duration of 2 s, 0.5 s elapsed shows a fill of 0.75. A duration of zero or less skips
    // the loop, and with it the division.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        GunHud::SetReloadFill(1.0f - elapsed / duration);
    }
    GunHud::SetReloadFill(0.0f);

    // The gun may have left its slot while the reload ran (the bag screen); it loads nothing then.
    InventoryManager* inventory = InventoryManager::Instance();
    const bool sameGun = inventory && size_t(slot) < inventory->WeaponItems.size() &&
                         inventory->WeaponItems[size_t(slot)].get() == cell;
    // Fetched again because the pointer taken before the wait may no longer be valid.
    magazine = Character() ? Character()->Magazine(slot) : nullptr;
    // Rounds move one at a time: a capacity of 12 with 5 loaded needs 7, and if only 3 removals
    // succeed the magazine ends at 8.
    if (sameGun && magazine)
        for (int need = gun->MaxCapacity - *magazine; need >= 1; --need) {
            if (!inventory->TryRemoveAmmo(slot, 1)) break;
            *magazine += 1;
        }
    finish();
}
