#pragma once
// Base of every player gun: a component on the gun model that the character mounts. It keeps the
// character and the weapon, places the model's hands on the gun, and is driven by the character: the
// physics step (GunUpdate) aims and fires, Reload recalls the bullets, OnGunUnloaded precedes a swap.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "framework/core/DuoTypes.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/weapons/GunHolder.hpp"
#include "raid/weapons/WeaponData.hpp"

class BaseCharacterGraphics;
class BaseEnemyBehavior;
class CharacterBehaviour;

class BaseGunBehavior : public engine::Component {
public:
    // The particle played by PlayUpgradeParticle.
    static constexpr const char* PARTICLE_UPGRADE = "Gun Upgrade";

    // Both only store the character and the weapon. Every gun is mounted through the three-argument form;
    // a gun that takes its numbers from the weapon's saved level (the template guns) sets itself up there.
    virtual void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon);
    virtual void Init(CharacterBehaviour* characterBehaviour, WeaponData* weapon, const WeaponUpgrade* upgrade);
    virtual void OnLevelLoaded() { RecalculateDamage(); }
    // Every physics step of the character.
    virtual void GunUpdate() {}
    // Takes back every bullet in flight.
    virtual void Reload() = 0;
    // Before the character mounts another gun (or this one again).
    virtual void OnGunUnloaded() = 0;
    // Onto the model's mounting point for this kind of gun.
    virtual void PlaceGun(BaseCharacterGraphics* characterGraphics) = 0;
    virtual void RecalculateDamage() = 0;
    // Scale 0.6, back to 1 over 0.4 s.
    virtual void PlayBounceAnimation();

    // Takes the model's hand targets and extra rotations, gives it this gun's shooting animation and picks
    // the hand points for the selected template character.
    void InitCharacter(BaseCharacterGraphics* characterGraphics);
    // Puts the hand targets on the hand points (every frame, from the character).
    void UpdateHandRig();
    void PlayUpgradeParticle();
    void SetDamage(Corvane::DuoInt value) { damage = value; }
    void SetDamage(int firstDamage, int secondDamage) { damage = {firstDamage, secondDamage}; }
    const engine::AnimationClip* GetShootAnimationClip() const { return characterShootAnimation; }

    const Corvane::DuoInt& Damage() const { return damage; }
    WeaponData* Weapon() const { return weapon; }
    CharacterBehaviour* Character() const;

    // --- editor fields
    const engine::AnimationClip* characterShootAnimation = nullptr;
    GunHolder gunHolder;
    engine::Ref<engine::Transform> shootPoint;  // the muzzle
    engine::Vector3 upgradeParticleOffset{0.0f};
    float upgradeParticleSize = 1.0f;

protected:
    // Parents the gun to `holder` with a reset local transform.
    void AttachTo(engine::Transform* holder);
    // A damage roll of the gun's range times the character's bullet damage multiplier.
    float RollDamage() const;
    // Where a held target is hit; false without one.
    bool TargetHitPosition(engine::Vector3& out) const;
    // The pool of the bullet template `bulletPrefab`, named `prefix` + its name; null (logged) without one.
    std::unique_ptr<Corvane::Pool> MakeBulletPool(const std::string& bulletPrefab, const std::string& prefix) const;
    // The recoil: `target`'s local z out to `offset` over `outTime` and back to 0 over `backTime`; a
    // recoil still running is dropped first.
    void PlayRecoil(engine::Transform* target, float offset, float outTime, float backTime);
    // `pellets` volleys of one bullet per stream angle from the muzzle, aimed at the target's hit point
    // (straight ahead without one) and turned by the angle plus a spread within +-`spread` degrees.
    void FireStreams(Corvane::Pool& pool, BaseEnemyBehavior* target, int pellets, const std::vector<float>& streams,
                     float spread, Corvane::DuoFloat bulletSpeed, float bulletDisableTime);

    engine::Ref<CharacterBehaviour> characterBehaviour;
    WeaponData* weapon = nullptr;
    Corvane::DuoInt damage;
    engine::Ref<engine::Transform> leftHandRigController;
    engine::Ref<engine::Transform> rightHandRigController;
    engine::Vector3 leftHandExtraRotation{0.0f};
    engine::Vector3 rightHandExtraRotation{0.0f};
    const GunHolder::HolderData* activeHolderData = nullptr;
    Corvane::TweenCasePtr shootTweenCase;
};
