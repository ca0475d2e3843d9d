#pragma once
// The model of a character: the component on a costume's body template. It drives the animator (run
// flag, speed, strafe blend, the shooting layer), the hand rig that holds the gun, the ragdoll and small
// effects, and carries the attachment points of the head and backpack models and of the guns.
#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Rig.hpp"
#include "engine/anim/TwoBoneIKConstraint.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/characters/MovementSettings.hpp"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class CharacterAnimationHandler;
class CharacterBehaviour;

class BaseCharacterGraphics : public engine::Component {
public:
    static constexpr const char* PARTICLE_UPGRADE = "Upgrade";
    static constexpr const char* ShootingLayer = "Shooting";
    static constexpr float RagdollForce = 700.0f;
    static constexpr float RagdollRadius = 100.0f;

    // Keeps the character, takes its ragdoll bones, hands the animation events to the character and
    // finds the shooting layer.
    virtual void Init(CharacterBehaviour* characterBehaviour);
    virtual void OnMovingStarted() = 0;
    virtual void OnMovingStoped() = 0;
    virtual void OnMoving(float speedPercent, engine::Vector3 direction, bool isTargetFound) = 0;
    virtual void NoOnMoveing() = 0;
    virtual void OnDeath() {}
    virtual void CustomFixedUpdate() = 0;
    virtual void Unload() = 0;
    virtual void Reload() = 0;
    virtual void Disable() = 0;
    virtual void Activate() = 0;

    // The gun's animation plays wherever the controller names its clip "Shot"; null puts the
    // controller's own back.
    void SetShootingAnimation(const engine::AnimationClip* clip);
    void OnShoot();
    void PlayHitAnimation();
    void PlayBounceAnimation();
    void PlayUpgradeParticle();
    // The body falls: rig and animator off, the gun hidden, the bones pushed from a point ahead.
    void EnableRagdoll();
    // Stands again where the character is: bones back in place, rig, gun and animator on.
    void DisableRagdoll();
    void EnableRig();
    void Jump();
    void Grunt();

    engine::Animator* Animator() const { return characterAnimator.get(); }
    engine::Renderer* MeshRenderer() const { return meshRenderer.get(); }
    const ::MovementSettings& MovementSettings() const { return movementSettings; }
    const ::MovementSettings& MovementAimingSettings() const { return movementAimingSettings; }
    engine::Transform* MinigunHolderTransform() const { return minigunHolderTransform.get(); }
    engine::Transform* ShootGunHolderTransform() const { return shootGunHolderTransform.get(); }
    engine::Transform* RocketHolderTransform() const { return rocketHolderTransform.get(); }
    engine::Transform* TeslaHolderTransform() const { return teslaHolderTransform.get(); }
    engine::Transform* WeaponsTransform() const { return weaponsTransform.get(); }
    const engine::Ragdoll& Ragdoll() const { return ragdoll; }
    int ShootingLayerIndex() const { return animatorShootingLayerIndex; }
    CharacterBehaviour* Character() const;

    // --- editor fields
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::Renderer> meshRenderer;
    ::MovementSettings movementSettings;
    ::MovementSettings movementAimingSettings;
    engine::Ref<engine::TwoBoneIKConstraint> leftHandRig;
    engine::Vector3 leftHandExtraRotation{0.0f};
    engine::Ref<engine::TwoBoneIKConstraint> rightHandRig;
    engine::Vector3 rightHandExtraRotation{0.0f};
    engine::Ref<engine::Transform> HeadRoot;      // the head model goes here
    engine::Ref<engine::Transform> BackpackRoot;  // the backpack model goes here
    engine::Ref<engine::Transform> weaponsTransform;  // the weapon anchor
    engine::Ref<engine::Transform> minigunHolderTransform;
    engine::Ref<engine::Transform> shootGunHolderTransform;
    engine::Ref<engine::Transform> rocketHolderTransform;
    engine::Ref<engine::Transform> teslaHolderTransform;
    engine::Ref<engine::Rig> mainRig;
    engine::Ref<engine::Transform> leftHandController;
    engine::Ref<engine::Transform> rightHandController;

protected:
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<CharacterAnimationHandler> animationHandler;
    std::shared_ptr<engine::Material> characterMaterial;
    int animatorShootingLayerIndex = -1;
    Corvane::TweenCasePtr rigWeightCase;
    engine::Ragdoll ragdoll;
    Corvane::TweenCasePtr weaponsTransformCase, leftHandCase, rightHandCase;
    engine::Vector3 saveWeaponsPosition{0.0f}, saveLeftHandPosition{0.0f}, saveRightHandPosition{0.0f};

private:
    void SetRigWeight(float weight);
};
