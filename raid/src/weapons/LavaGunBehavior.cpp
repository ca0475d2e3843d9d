/*
 * Lobs explosive shells at the closest enemy once the cooldown, the character's permission and the
 * line of sight all allow it. Init takes the detector radius after the template's own setup, and
 * each shell uses it to scale its arc by distance. GunUpdate is a chain of early returns, so
 * recoil, flash and the cadence mark come only after the last check.
 */
#include "raid/weapons/LavaGunBehavior.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "framework/audio/AudioController.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/LavaBulletBehavior.hpp"

engine::Transform* LavaGunBehavior::Holder(BaseCharacterGraphics* graphics) const {
    return graphics->RocketHolderTransform();
}

void LavaGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData) {
    TemplateGunBehavior::Init(character, weaponData);
    const EnemyDetector* detector = character ? character->EnemyDetector() : nullptr;
    // Without a detector the radius is 0, which the shell handles by using t = 0 for its arc.
    shootingRadius = detector ? detector->DetectorRadius() : 0.0f;
}

void LavaGunBehavior::GunUpdate() {
    ShowCooldown();
    CharacterBehaviour* character = Character();
    BaseEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    if (!character || !cadence.Ready() || !character->IsAttackingAllowed() || !target) return;
    AttackButtonBehavior::SetReloadFill(0.0f);
    const Sight sight = SeesTarget(*target, {RayStart::BehindMuzzle});
    // A blocked view is reported to the character; any other result short of Clear just ends this
    // update.
    if (sight == Sight::Blocked) character->SetTargetUnreachable();
    if (sight != Sight::Clear) return;

    character->SetTargetActive();
    engine::Transform* recoiling = graphicsTransform ? graphicsTransform.get() : transform();
    // Out and back together take a quarter of the attack delay, so the recoil is over before the
    // next shot: a delay of 2 s gives 0.2 s and 0.3 s.
    PlayRecoil(recoiling, -0.15f, 0.1f * cadence.attackDelay, 0.15f * cadence.attackDelay);
    if (engine::ParticleSystem* flash = shootParticleSystem.get()) flash->Play();
    cadence.MarkShot();
    const engine::Vector3 muzzle = shootPoint ? shootPoint->position() : transform()->position();
    engine::Transform* muzzleTransform = shootPoint ? shootPoint.get() : transform();
    const int bullets = weapon && weapon->GetCurrentUpgrade() ? weapon->GetCurrentUpgrade()->bulletsPerShot.Random() : 1;
    for (int i = 0; bulletPool && i < bullets; ++i) {
        auto* bullet = bulletPool->GetPooledComponent<LavaBulletBehavior>();
        if (!bullet) continue;
        bullet->transform()->SetPositionAndRotation(muzzle, muzzleTransform->rotation());
        // The whole damage range is passed on rather than one roll, since the shell picks a value
        // per enemy by closeness. Disabling on hit is off because Explode deactivates the shell
        // itself.
        bullet->Init(damage, bulletSpeed.Random(), target, -1.0f, false, shootingRadius, character, bulletHeight,
                     explosionRadius);
    }
    character->OnGunShooted();
    ShakeCamera();
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->shotLavagun, 0.8f);
}
