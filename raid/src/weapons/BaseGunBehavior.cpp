/*
 * Gives guns their shared parts: hand placement, bounce and recoil tweens, damage rolls, bullet
 * pools and the loop that launches bullets. Init stores the owner and weapon data, and
 * InitCharacter picks the hand targets and the holder entry that UpdateHandRig then copies from.
 * FireStreams draws bullets from the pool it is handed and gives each its own damage roll, which
 * depends on the owner set by Init.
 */
#include "raid/weapons/BaseGunBehavior.hpp"

#include "engine/anim/Rig.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/weapons/PlayerBulletBehavior.hpp"

// The first override for the character wins. The result refers into this GunHolder, so it must not
// outlive the holder or a change to its override list.
const GunHolder::HolderData& GunHolder::GetHolderData(const CharacterData* character) const {
    for (const CharacterHolderData& entry : holderDataOverrides)
        if (entry.character == character) return entry.holderData;
    return defaultHolderData;
}

void BaseGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData) {
    characterBehaviour = character;
    weapon = weaponData;
}

void BaseGunBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData, const WeaponUpgrade*) {
    // The qualified call stays with the base version even when a derived class has its own
    // two-argument Init.
    BaseGunBehavior::Init(character, weaponData);
}

CharacterBehaviour* BaseGunBehavior::Character() const { return characterBehaviour.get(); }

void BaseGunBehavior::InitCharacter(BaseCharacterGraphics* graphics) {
    if (!graphics) return;
    engine::TwoBoneIKConstraint* left = graphics->leftHandRig.get();
    engine::TwoBoneIKConstraint* right = graphics->rightHandRig.get();
    // A missing rig leaves its controller null, and UpdateHandRig then skips that hand.
    leftHandRigController = left ? left->target.get() : nullptr;
    rightHandRigController = right ? right->target.get() : nullptr;
    leftHandExtraRotation = graphics->leftHandExtraRotation;
    rightHandExtraRotation = graphics->rightHandExtraRotation;
    graphics->SetShootingAnimation(characterShootAnimation);
    // The entry is chosen by the selected character, not by the graphics passed in.
    activeHolderData = &gunHolder.GetHolderData(CharactersController::SelectedCharacter());
}

void BaseGunBehavior::UpdateHandRig() {
    if (!activeHolderData) return;
    auto place = [](engine::Transform* hand, engine::Transform* holder, engine::Vector3 extra) {
        if (!hand || !holder) return;
        hand->SetPosition(holder->position());
        // The extra angles are added axis by axis to the holder's Euler angles before the
        // conversion, which is not the same as applying a second rotation afterwards.
        hand->SetRotation(engine::math::Euler(holder->eulerAngles() + extra));
    };
    place(leftHandRigController.get(), activeHolderData->LeftHandHolder.get(), leftHandExtraRotation);
    place(rightHandRigController.get(), activeHolderData->RightHandHolder.get(), rightHandExtraRotation);
}

void BaseGunBehavior::PlayBounceAnimation() {
    // The scale drops to 0.6 first, so the tween has a distance to cover on every call; BackOut
    // overshoots 1 before settling.
    transform()->SetLocalScale(engine::Vector3(0.6f));
    Corvane::TransformTweenCases::DOScale(transform(), 1.0f, 0.4f)->SetEasing(Corvane::Ease::Type::BackOut);
}

void BaseGunBehavior::PlayUpgradeParticle() {
    Corvane::ParticlesController::PlayParticle(PARTICLE_UPGRADE)
        ->SetPosition(transform()->position() + upgradeParticleOffset)
        ->SetScale(engine::Vector3(upgradeParticleSize));
}

void BaseGunBehavior::AttachTo(engine::Transform* holder) {
    transform()->SetParent(holder, false);
    transform()->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::math::Identity());
    transform()->SetLocalScale(engine::Vector3(1.0f));
}

float BaseGunBehavior::RollDamage() const {
    const CharacterBehaviour* character = Character();
    const float multiplier = character ? character->Stats().bulletDamageMultiplier : 1.0f;
    // Without an owner the multiplier is 1. A roll of 10 with a multiplier of 1.5 gives 15.
    return multiplier * float(damage.Random());
}

// On false `out` is left untouched, so callers must check the result before reading it.
bool BaseGunBehavior::TargetHitPosition(engine::Vector3& out) const {
    const CharacterBehaviour* character = Character();
    BaseEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    if (!target) return false;
    out = target->GetHitTargetPos();
    return true;
}

std::unique_ptr<Corvane::Pool> BaseGunBehavior::MakeBulletPool(const std::string& bulletPrefab,
                                                              const std::string& prefix) const {
    const engine::ObjectTemplate* bullet = bulletPrefab.empty() ? nullptr : engine::Templates::Find(bulletPrefab);
    if (!bullet) {
        engine::Log::Warning("[Gun] " + gameObject()->name() + " has no bullet template and fires nothing");
        // A null pool is a valid result; callers test it before firing.
        return nullptr;
    }
    return std::make_unique<Corvane::Pool>(*bullet, prefix + bullet->name);
}

void BaseGunBehavior::PlayRecoil(engine::Transform* target, float offset, float outTime, float backTime) {
    // The previous recoil is stopped first, or two tweens would drive the same local z during
    // quick fire.
    if (shootTweenCase) shootTweenCase->Kill();
    if (!target) return;
    engine::Ref<engine::Transform> recoiling(target);
    // Either object may be gone when the outward move ends, so the callback checks both references
    // before starting the return. The return ends at local z 0, which is taken as the rest
    // position.
    engine::Ref<BaseGunBehavior> self(this);
    shootTweenCase = Corvane::TransformTweenCases::DOLocalMoveZ(target, offset, outTime)->OnComplete([self, recoiling, backTime] {
        if (self && recoiling)
            self->shootTweenCase = Corvane::TransformTweenCases::DOLocalMoveZ(recoiling.get(), 0.0f, backTime);
    });
}

void BaseGunBehavior::FireStreams(Corvane::Pool& pool, BaseEnemyBehavior* target, int pellets,
                                  const std::vector<float>& streams, float spread, Corvane::DuoFloat bulletSpeed,
                                  float bulletDisableTime) {
    static const std::vector<float> kSingleStream{0.0f};
    // Every pellet is repeated for every angle: 2 pellets over angles -10, 0 and 10 make 6
    // bullets. An empty list counts as one straight stream.
    const std::vector<float>& angles = streams.empty() ? kSingleStream : streams;
    engine::Transform* muzzle = shootPoint ? shootPoint.get() : transform();
    for (int pellet = 0; pellet < pellets; ++pellet)
        for (float angle : angles) {
            // The muzzle is set again for each bullet. The identity branch clears the aim left by
            // an earlier target.
            if (target)
                muzzle->LookAt(target->GetHitTargetPos());
            else
                muzzle->SetLocalRotation(engine::math::Identity());
            PlayerBulletBehavior* bullet = pool.GetPooledComponent<PlayerBulletBehavior>();
            if (!bullet) continue;
            // Spread turns the bullet around the vertical axis only: angle 10 with spread 3 gives
            // a turn between 7 and 13 degrees.
            const float turn = angle + engine::Random::Range(-spread, spread);
            bullet->transform()->SetPositionAndRotation(
                muzzle->position(), engine::math::Euler(muzzle->eulerAngles() + engine::Vector3(0.0f, turn, 0.0f)));
            bullet->Init(RollDamage(), bulletSpeed.Random(), target, bulletDisableTime, true);
        }
}
