/*
 * Drives a character's visible side: animator triggers, rig weight, ragdoll and small tweens. Init
 * comes first, since it stores the character, prepares the ragdoll and finds the shooting layer.
 * The ragdoll, jump and rig methods share one rig weight, and those that drop it to zero first
 * stop the tween that may be raising it. Grunt keeps separate tweens and saved positions for the
 * weapons and both hands.
 */
#include "raid/characters/BaseCharacterGraphics.hpp"

#include "engine/core/LayerMask.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/characters/CharacterAnimationHandler.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"

namespace {

// Takes the handle by reference and empties it, so the caller's member no longer points to a dead
// tween; an empty handle is accepted.
void Kill(Corvane::TweenCasePtr& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

// Null when there is no character or it holds no gun, which the callers test for.
engine::GameObject* GunObject(const CharacterBehaviour* character) {
    const BaseGunBehavior* gun = character ? character->Gun() : nullptr;
    return gun ? gun->gameObject() : nullptr;
}

}  // namespace

void BaseCharacterGraphics::Init(CharacterBehaviour* character) {
    characterBehaviour = character;
    engine::Animator* animator = characterAnimator.get();
    // Without an animator, the ragdoll is set up from this object's own transform.
    ragdoll.Init(animator ? animator->transform() : transform(), engine::LayerMask::NameToLayer("Ragdoll"));
    if (animator) {
        animationHandler = animator->GetComponent<CharacterAnimationHandler>();
        if (CharacterAnimationHandler* handler = animationHandler.get()) handler->Inititalise(character);
        animator->ClearClipOverrides();
        animatorShootingLayerIndex = animator->GetLayerIndex(ShootingLayer);
    }
    if (engine::Renderer* renderer = meshRenderer.get()) characterMaterial = renderer->sharedMaterial;
}

CharacterBehaviour* BaseCharacterGraphics::Character() const { return characterBehaviour.get(); }

void BaseCharacterGraphics::SetShootingAnimation(const engine::AnimationClip* clip) {
    if (engine::Animator* animator = characterAnimator.get()) animator->SetClipOverride("Shot", clip);
}

void BaseCharacterGraphics::OnShoot() {
    engine::Animator* animator = characterAnimator.get();
    // A negative index means no shooting layer was found, and no shot is played. Starting at time
    // 0 restarts the clip for each shot, even if the last one is still playing.
    if (animator && animatorShootingLayerIndex >= 0) animator->Play("Shot", animatorShootingLayerIndex, 0.0f);
}

void BaseCharacterGraphics::PlayHitAnimation() {
    if (engine::Animator* animator = characterAnimator.get()) animator->SetTrigger("Hit");
}

void BaseCharacterGraphics::PlayBounceAnimation() {
    transform()->SetLocalScale(engine::Vector3(0.6f));
    // BackOut overshoots full size a little before settling, which makes the bounce.
    Corvane::TransformTweenCases::DOScale(transform(), 1.0f, 0.4f)->SetEasing(Corvane::Ease::Type::BackOut);
}

void BaseCharacterGraphics::PlayUpgradeParticle() {
    Corvane::ParticlesController::PlayParticle(PARTICLE_UPGRADE)
        ->SetPosition(transform()->position() - engine::Vector3(0.0f, 0.25f, 0.0f))
        ->SetScale(engine::Vector3(5.0f));
}

void BaseCharacterGraphics::SetRigWeight(float weight) {
    if (engine::Rig* rig = mainRig.get()) rig->weight = weight;
}

void BaseCharacterGraphics::EnableRagdoll() {
    // A fade started by EnableRig would otherwise raise the weight again while the body is
    // falling.
    Kill(rigWeightCase);
    SetRigWeight(0.0f);
    // An enabled animator would keep posing the bones that the ragdoll is to move.
    if (engine::Animator* animator = characterAnimator.get()) animator->SetEnabled(false);
    if (engine::GameObject* gun = GunObject(Character())) gun->SetActive(false);
    const engine::Transform* body = Character() ? Character()->transform() : transform();
    // The point passed lies one unit in front of the character, or of this object if there is
    // none.
    ragdoll.Activate(RagdollForce, body->position() + body->forward(), RagdollRadius);
}

void BaseCharacterGraphics::DisableRagdoll() {
    ragdoll.Deactivate();
    // The bones lie where they fell; a revived body stands up in its own pose.
    ragdoll.ResetPoses();
    SetRigWeight(1.0f);
    if (engine::GameObject* gun = GunObject(Character())) gun->SetActive(true);
    // Comes last, once the bones are back in their own pose and the gun is shown again.
    if (engine::Animator* animator = characterAnimator.get()) animator->SetEnabled(true);
}

// Fades the rig in from 0 to 1 over 0.2 instead of snapping it on; a second call starts the fade
// over.
void BaseCharacterGraphics::EnableRig() {
    Kill(rigWeightCase);
    SetRigWeight(0.0f);
    engine::Ref<BaseCharacterGraphics> self(this);
    rigWeightCase = Corvane::Tween::DoFloat(this, 0.0f, 1.0f, 0.2f, [self](float value) {
        if (self) self->SetRigWeight(value);
    });
}

void BaseCharacterGraphics::Jump() {
    if (engine::Animator* animator = characterAnimator.get()) animator->SetTrigger("Jump");
    Kill(rigWeightCase);
    // Stays at zero until a later call, such as EnableRig, raises it.
    SetRigWeight(0.0f);
}

void BaseCharacterGraphics::Grunt() {
    if (engine::Animator* animator = characterAnimator.get()) animator->SetTrigger("Grunt");
    // Holds references to the members, so the loop can treat the three parts alike and still write
    // to the fields themselves.
    struct Bob {
        engine::Ref<engine::Transform>& target;
        engine::Vector3& saved;
        Corvane::TweenCasePtr& tweenCase;
    };
    // Read before the loop fills the handles. Finished tweens stay in them, so three empty handles
    // mean that no grunt has saved a position yet.
    const bool firstGrunt = !weaponsTransformCase && !leftHandCase && !rightHandCase;
    for (Bob bob : {Bob{weaponsTransform, saveWeaponsPosition, weaponsTransformCase},
                    Bob{leftHandController, saveLeftHandPosition, leftHandCase},
                    Bob{rightHandController, saveRightHandPosition, rightHandCase}}) {
        engine::Transform* t = bob.target.get();
        if (!t) continue;
        // Must stop before the position is restored, or the old tween would move the part away
        // again.
        Kill(bob.tweenCase);
        // Back to where the last grunt found it, so grunts in a row never drift.
        if (!firstGrunt) t->SetLocalPosition(bob.saved);
        bob.saved = t->localPosition();
        engine::Ref<engine::Transform> ref(t);
        engine::Ref<BaseCharacterGraphics> self(this);
        const engine::Vector3 rest = bob.saved;
        // The way back goes into the same member as the way down, so the next grunt can stop
        // either. The callback checks self before writing, because the member is gone once this
        // object is. A part at height 1.00 dips to 0.92 in 0.1 and returns in 0.15.
        Corvane::TweenCasePtr* handle = &bob.tweenCase;
        *handle = Corvane::TransformTweenCases::DOLocalMove(t, rest - engine::Vector3(0.0f, 0.08f, 0.0f), 0.1f)
                      ->OnComplete([self, ref, rest, handle] {
                          if (self && ref) *handle = Corvane::TransformTweenCases::DOLocalMove(ref.get(), rest, 0.15f);
                      });
    }
}
