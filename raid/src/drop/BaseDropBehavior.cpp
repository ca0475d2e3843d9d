/*
 * Carries a dropped item from its spawn to its reward. Init resets the flags, Throw moves the item
 * to its landing spot, and OnLanded starts the optional pick delays. Pick and AutoCollect both set
 * isPicked, so whichever comes first decides how the item is collected. Payment goes through
 * Reward to the subclass's ApplyReward, while Unload and Drop::RemoveObject end the item's life in
 * the scene and in the active list.
 */
#include "raid/drop/BaseDropBehavior.hpp"

#include "KillCase.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/drop/Drop.hpp"

using Corvane::TransformTweenCases;

void BaseDropBehavior::OnDestroy() {
    KillMotion();
    Drop::RemoveObject(this);
}

void BaseDropBehavior::Init(const ::DropData& drop, float availableToPick, float autoPick) {
    dropData = drop;
    availableToPickDelay = availableToPick;
    autoPickDelay = autoPick;
    isPicked = false;
    rewardApplied = false;
    landed = false;
    flying = false;
    SetLive(true);
}

void BaseDropBehavior::SetLive(bool on) {
    if (engine::Animator* a = animator.get()) a->SetEnabled(on);
    if (engine::Collider* c = itemCollider.get()) c->SetEnabled(on);
}

// The landing, delay and flight callbacks hold a raw this pointer, so throwing again, picking,
// unloading and destruction each stop them first.
void BaseDropBehavior::KillMotion() {
    if (throwTweenCase) throwTweenCase->Kill();
    throwTweenCase.reset();
    KillCase(pickableCase);
    KillCase(autoPickCase);
    KillCase(flightCase);
}

void BaseDropBehavior::Throw(engine::Vector3 position, const DropAnimation& dropAnimation, float time) {
    // The collider stays off during the fall, so touching the item in mid-air does not collect it;
    // OnLanded turns it on.
    SetLive(false);
    KillMotion();
    landed = false;
    engine::Transform* t = transform();
    throwTweenCase = std::make_shared<Corvane::TweenCaseCollection>();
    throwTweenCase->AddTween(
        TransformTweenCases::DOMoveXZ(t, position.x, position.z, time)->SetCurveEasing(dropAnimation.fallAnimationCurve));
    // Both tweens last the same time, and just the vertical one reports landing, so OnLanded runs
    // once per throw.
    throwTweenCase->AddTween(TransformTweenCases::DOMoveY(t, position.y, time)
                                 ->SetCurveEasing(dropAnimation.fallYAnimationCurve)
                                 ->OnComplete([this] { OnLanded(); }));
}

void BaseDropBehavior::OnLanded() {
    if (isPicked) return;
    landed = true;
    if (engine::Animator* a = animator.get()) a->SetEnabled(true);
    engine::Collider* collider = itemCollider.get();
    // A delay of -1 means no wait here, so the collider goes on at once. For the automatic pick
    // below, -1 means it never happens.
    if (availableToPickDelay != -1.0f) {
        pickableCase = Corvane::Tween::DelayedCall(this, availableToPickDelay, [this] {
            if (engine::Collider* c = itemCollider.get(); c && !isPicked) c->SetEnabled(true);
        });
    } else if (collider) {
        collider->SetEnabled(true);
    }
    if (autoPickDelay != -1.0f) autoPickCase = Corvane::Tween::DelayedCall(this, autoPickDelay, [this] { Pick(true); });
    OnItemLanded();
}

void BaseDropBehavior::Pick(bool moveToPlayer) {
    if (isPicked) return;
    isPicked = true;
    KillMotion();
    SetLive(false);
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // With no flight wanted, or no player to fly to, the item is paid and removed on the spot.
    if (!moveToPlayer || !player) {
        Finish(false);
        return;
    }
    flying = true;
    engine::Vector3 to = player->transform()->position();
    // The target is read once, at a fixed height, so the item flies to where the player stood when
    // it was picked.
    to.y = PickHeight;
    flightCase = TransformTweenCases::DOMove(transform(), to, PickFlightTime)
                     ->SetEasing(Corvane::Ease::Type::SineIn)
                     ->OnComplete([this] { Finish(false); });
}

void BaseDropBehavior::AutoCollect() {
    // This test must come before the isPicked test, because a flying item is already marked as
    // picked and would be skipped unpaid.
    if (flying) {
        // On its way to the player: paid now, before the room's pick-ups are swept away.
        KillMotion();
        Finish(true);
        return;
    }
    if (isPicked || !useAutoPickup) return;
    isPicked = true;
    KillMotion();
    SetLive(false);
    // The reward is paid without Finish, so the object stays in the active list until the sweep or
    // its own destruction.
    Reward(true);
}

void BaseDropBehavior::Finish(bool autoReward) {
    flying = false;
    Reward(autoReward);
    Unload();
    Drop::RemoveObject(this);
}

void BaseDropBehavior::Reward(bool autoReward) {
    // Finish and AutoCollect can both lead here; the flag keeps one item from paying twice until
    // Init clears it.
    if (rewardApplied) return;
    rewardApplied = true;
    ApplyReward(autoReward);
}

void BaseDropBehavior::Unload() {
    KillMotion();
    if (!gameObject()->isBeingDestroyed()) engine::Destroy(gameObject());
}
