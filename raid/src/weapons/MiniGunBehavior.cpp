/*
 * Spins the barrel and fires bullet streams at the closest enemy or, without one, along the
 * character's facing. GunUpdate goes through cooldown, permission, ray and facing checks, and only
 * then touches recoil, cadence and bullets. The aim point comes from TargetHitPosition, while
 * FireStreams aims the muzzle again for each bullet.
 */
#include "raid/weapons/MiniGunBehavior.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "framework/audio/AudioController.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "weapons/GunAim.hpp"

engine::Transform* MiniGunBehavior::Holder(BaseCharacterGraphics* graphics) const {
    return graphics->MinigunHolderTransform();
}

void MiniGunBehavior::GunUpdate() {
    // This comes before every check, so the barrel turns even while the gun is not firing.
    if (engine::Transform* barrel = barrelTransform.get())
        barrel->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), fireRotationSpeed, engine::Space::Self);
    if (cadence.attackDelay > 0.2f) ShowCooldown();

    CharacterBehaviour* character = Character();
    if (!character || !cadence.Ready() || !character->IsAttackingAllowed()) return;
    AttackButtonBehavior::SetReloadFill(0.0f);

    const engine::Vector3 muzzle = shootPoint ? shootPoint->position() : transform()->position();
    engine::Vector3 aimPoint;
    const bool hasTarget = TargetHitPosition(aimPoint);
    shootDirection = hasTarget ? engine::math::Normalized(aimPoint - muzzle) : character->transform()->forward();
    const auto hit = engine::Physics::Raycast(muzzle, shootDirection, kLineOfFire, targetLayers,
                                              engine::QueryTriggerInteraction::Ignore);
    // The ray met nothing on targetLayers within kLineOfFire, so a shot would reach nothing.
    if (!hit) {
        character->SetTargetUnreachable();
        return;
    }
    // With a target, the first thing hit must be on the enemy layer; without one, any hit will do.
    if (hasTarget && !OnEnemyLayer(hit->collider)) return;
    // FireStreams turns the muzzle by itself, so without this check bullets could leave sideways
    // while the gun is still turning.
    if (!GunAim::Faces(shootDirection, transform()->forward(), kAimAngle)) return;

    character->SetTargetActive();
    // The two parts fill 0.9 of the delay: at 0.1 s between shots that is 0.03 s out and 0.06 s
    // back, done before the next shot.
    PlayRecoil(transform(), kRecoilOffset, cadence.attackDelay * 0.3f, cadence.attackDelay * 0.6f);
    if (engine::ParticleSystem* flash = shootParticleSystem.get()) flash->Play();
    cadence.MarkShot();
    if (bulletPool)
        FireStreams(*bulletPool, character->ClosestEnemyBehaviour(),
                    weapon && weapon->GetCurrentUpgrade() ? weapon->GetCurrentUpgrade()->bulletsPerShot.Random() : 1,
                    bulletStreamAngles, spread, bulletSpeed, bulletDisableTime);
    character->OnGunShooted();
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->shotMinigun, 1.0f);
}
