/*
 * Charges up while an enemy is close and shoots chaining bullets once the charge is full.
 * GunUpdate moves between idle, charging and charged; isCharging stays set in the charged state
 * too. CancelCharge leads back to idle, both after a shot and when the close enemy is lost, so the
 * next charge starts from nothing.
 */
#include "raid/weapons/TeslaGunBehavior.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "framework/audio/AudioController.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/TeslaBulletBehavior.hpp"

engine::Transform* TeslaGunBehavior::Holder(BaseCharacterGraphics* graphics) const {
    return graphics->TeslaHolderTransform();
}

void TeslaGunBehavior::RecalculateDamage() {
    // The tesla gun is paced by its charge, not by a fire rate.
    const float delay = cadence.attackDelay;
    // The base call sets attackDelay to 1 / fireRate, so the old value is kept aside and put back;
    // the other numbers are taken over.
    TemplateGunBehavior::RecalculateDamage();
    cadence.attackDelay = delay;
}

void TeslaGunBehavior::GunUpdate() {
    CharacterBehaviour* character = Character();
    if (!character) return;
    if (!isCharging && !isCharged) AttackButtonBehavior::SetReloadFill(1.0f);

    if (!character->IsCloseEnemyFound()) {
        if (isCharging || isCharged) CancelCharge();
        return;
    }
    const float now = GunCadence::Now();
    if (!isCharging && !isCharged) {
        isCharging = true;
        // With a chargeDuration of 2 begun at time 10, the charge is full at 12, the particle
        // starts at about 11.5, and the first update after 12 may fire.
        fullChargeTime = now + chargeDuration;
        startChartgeTime = now;
        isChargeParticleActivated = false;
    }
    if (fullChargeTime >= now) {
        AttackButtonBehavior::SetReloadFill(GunCadence::Fill(now, startChartgeTime, fullChargeTime));
        // The flag lets the particle start once per charge; a charge of half a second or less
        // starts it at once.
        if (fullChargeTime - now <= 0.5f && !isChargeParticleActivated) {
            isChargeParticleActivated = true;
            if (engine::ParticleSystem* charge = shootParticleSystem.get()) charge->Play();
        }
        if (IsEnemyVisible())
            character->SetTargetActive();
        else
            character->SetTargetUnreachable();
        // No shot happens while charging; only the target's mark is kept up to date.
        return;
    }
    // Done once per charge, on the first update after it is full.
    if (!isCharged) {
        AttackButtonBehavior::SetReloadFill(0.0f);
        isCharged = true;
        if (engine::GameObject* loop = lightningLoopParticle.get()) loop->SetActive(true);
    }
    // A full charge is held, not lost, until the enemy is visible and attacking is allowed.
    if (IsEnemyVisible() && character->IsAttackingAllowed())
        Fire();
    else
        character->SetTargetUnreachable();
}

bool TeslaGunBehavior::IsEnemyVisible() {
    const CharacterBehaviour* character = Character();
    const BaseEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    // Blocked and not facing count alike here. Starting behind the muzzle lets the ray cover an
    // enemy standing right at it; the muzzle start is tried only if that ray meets nothing.
    return target && SeesTarget(*target, {RayStart::BehindMuzzle, RayStart::Muzzle}) == Sight::Clear;
}

// Needs a character, which GunUpdate has checked before calling.
void TeslaGunBehavior::Fire() {
    CharacterBehaviour* character = Character();
    character->SetTargetActive();
    // The recoil times scale with the charge: a chargeDuration of 2 gives 0.6 and 1.2.
    PlayRecoil(transform(), -0.15f, 0.3f * chargeDuration, 0.6f * chargeDuration);
    const engine::Vector3 muzzle = shootPoint ? shootPoint->position() : transform()->position();
    const int bullets = weapon && weapon->GetCurrentUpgrade() ? weapon->GetCurrentUpgrade()->bulletsPerShot.Random() : 1;
    for (int i = 0; bulletPool && i < bullets; ++i) {
        auto* bullet = bulletPool->GetPooledComponent<TeslaBulletBehavior>();
        if (!bullet) continue;
        bullet->transform()->SetPositionAndRotation(muzzle, engine::math::Euler(character->transform()->eulerAngles()));
        // Passing false for disableOnHit keeps the bullet flying after a hit so it can go on to
        // the next enemy, while kBulletLifetime bounds the whole chain.
        bullet->Init(RollDamage(), bulletSpeed.Random(), character->ClosestEnemyBehaviour(), kBulletLifetime, false);
        // Init resets the hit count but not the goal, so the goal is rolled for each bullet before
        // its next step.
        bullet->SetTargetsHitGoal(targetsHitGoal.Random());
    }
    character->OnGunShooted();
    ShakeCamera();
    CancelCharge();
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->shotTesla, 0.8f);
}

void TeslaGunBehavior::CancelCharge() {
    isCharging = false;
    isCharged = false;
    isChargeParticleActivated = false;
    if (engine::GameObject* loop = lightningLoopParticle.get()) loop->SetActive(false);
    if (engine::ParticleSystem* charge = shootParticleSystem.get()) charge->Stop();
}
