/*
 * Fires a spread of pellets at the closest enemy whenever the cadence allows. GunUpdate passes its
 * gates in order, from cooldown, attack permission and target to line of sight, and only then
 * marks the shot and launches bullets from the pool that the template gun's Init built.
 */
#include "raid/weapons/ShotgunBehavior.hpp"

#include "engine/core/Random.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/audio/AudioController.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/PlayerBulletBehavior.hpp"

engine::Transform* ShotgunBehavior::Holder(BaseCharacterGraphics* graphics) const {
    return graphics->ShootGunHolderTransform();
}

void ShotgunBehavior::GunUpdate() {
    ShowCooldown();
    CharacterBehaviour* character = Character();
    BaseEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    if (!character || !cadence.Ready() || !character->IsAttackingAllowed() || !target) return;
    AttackButtonBehavior::SetReloadFill(0.0f);
    const Sight sight = SeesTarget(*target, {RayStart::Gun});
    if (sight == Sight::Blocked) character->SetTargetUnreachable();
    // A gun not yet facing its target just waits; the cadence is marked further down, so no
    // cooldown is spent.
    if (sight != Sight::Clear) return;

    character->SetTargetActive();
    PlayRecoil(transform(), -0.15f, 0.1f, 0.15f);
    if (engine::ParticleSystem* flash = shootParticleSystem.get()) flash->Play();
    cadence.MarkShot();
    const engine::Vector3 muzzle = shootPoint ? shootPoint->position() : transform()->position();
    const int pellets = weapon && weapon->GetCurrentUpgrade() ? weapon->GetCurrentUpgrade()->bulletsPerShot.Random() : 1;
    // Without a pool or a free bullet the pellet is skipped, yet the shot still counts, with its
    // recoil, sound and cooldown.
    for (int i = 0; bulletPool && i < pellets; ++i) {
        PlayerBulletBehavior* bullet = bulletPool->GetPooledComponent<PlayerBulletBehavior>();
        if (!bullet) continue;
        bullet->transform()->SetPositionAndRotation(muzzle, engine::math::Euler(character->transform()->eulerAngles()));
        // Each pellet rolls its own damage and speed.
        bullet->Init(RollDamage(), bulletSpeed.Random(), target, bulletDisableTime, true);
        // The first pellet flies straight along the character's facing.
        const float turn = i == 0 ? 0.0f : engine::Random::Range(-0.5f * bulletSpreadAngle, 0.5f * bulletSpreadAngle);
        // The turn is about the pellet's own up axis; a spread of 30 gives each later pellet
        // between -15 and 15 degrees.
        bullet->transform()->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), turn, engine::Space::Self);
    }
    character->OnGunShooted();
    ShakeCamera();
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->shotShotgun, 1.0f);
}
