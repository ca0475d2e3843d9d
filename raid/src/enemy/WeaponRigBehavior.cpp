/*
 * Fits a weapon to its enemy's hands in each LateUpdate. Init takes the primary and off hand bones
 * from the owner, and Place then moves the weapon so that the anchors on it meet those bones.
 * ResetAnchorPosition works the other way round: it moves the anchors onto the bones where they
 * are now, and returns an empty string on success or the text of the error it logged.
 */
#include "raid/enemy/WeaponRigBehavior.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace {

// The product of the local scales from `t` up through every parent.
engine::Vector3 ChainScale(const engine::Transform* t) {
    engine::Vector3 s(1.0f);
    for (; t; t = t->parent()) s *= t->localScale();
    return s;
}

std::string MissingBone(bool right) {
    return std::string("The enemy does not have the ") + (right ? "Right" : "Left") + " bone assigned!";
}

}  // namespace

void WeaponRigBehavior::Init(BaseEnemyBehavior* owner) {
    enemy = owner;
    if (!owner) return;
    const bool right = primaryHandType == PrimaryHandType::Right;
    // The hands are swapped here once, so the placing code deals only with primary and off hand,
    // not with right and left.
    primaryHandBone = right ? owner->RightHandBone() : owner->LeftHandBone();
    offHandBone = right ? owner->LeftHandBone() : owner->RightHandBone();
}

void WeaponRigBehavior::LateUpdate() { Place(); }

void WeaponRigBehavior::Place() {
    engine::Transform* primaryBone = primaryHandBone.get();
    engine::Transform* primaryAnchor = primaryHandAnchor.get();
    if (!primaryBone || !primaryAnchor) return;
    engine::Transform* t = transform();
    if (rigType == WeaponRigType::OneHanded) {
        // For an anchor directly under the weapon, the anchor's rotation is the weapon's times its
        // local one. Setting that equal to the bone's rotation and solving for the weapon gives
        // this product.
        t->SetRotation(primaryBone->rotation() * glm::inverse(primaryAnchor->localRotation()));
        // Comes after the rotation, which swings the anchor to a new place; the shift then closes
        // the gap that is left between anchor and bone.
        t->SetPosition(t->position() + primaryBone->position() - primaryAnchor->position());
        return;
    }
    engine::Transform* offBone = offHandBone.get();
    engine::Transform* offAnchor = offHandAnchor.get();
    if (!offBone || !offAnchor) return;
    // The position uses the rotation of the previous frame, as the rig has always done.
    const engine::Quaternion rotation = t->rotation();
    // Local anchor offsets need the scale of the whole chain: an anchor at 0.5 under scales of 2
    // and 1.5 lies 1.5 from the weapon's origin.
    const engine::Vector3 s = ChainScale(t);
    if (stickToPrimaryHand) {
        t->SetPosition(primaryBone->position() - rotation * (primaryAnchor->localPosition() * s));
    } else {
        // Here the midpoint of the anchors meets the midpoint of the bones, so a grip that does
        // not match the distance between the hands is shared by both.
        const engine::Vector3 bonesMid = (primaryBone->position() + offBone->position()) * 0.5f;
        const engine::Vector3 anchorsMid = (primaryAnchor->localPosition() + offAnchor->localPosition()) * 0.5f;
        t->SetPosition(bonesMid - rotation * (anchorsMid * s));
    }
    // The weapon's forward axis runs from the off hand to the primary hand. Hands at the same spot
    // give no direction, so the rotation is then left alone.
    const engine::Vector3 along = primaryBone->position() - offBone->position();
    if (glm::length(along) >= 1e-5f) t->SetRotation(engine::math::LookRotation(glm::normalize(along)));
}

std::string WeaponRigBehavior::ResetAnchorPosition() {
    auto fail = [](std::string text) {
        engine::Log::Error(text);
        return text;
    };
    BaseEnemyBehavior* owner = enemy.get();
    if (!owner) return fail("The weapon is not assigned to an enemy!");
    // Fetches the bones again, so a hand type changed since the last Init is taken into account.
    Init(owner);
    const bool right = primaryHandType == PrimaryHandType::Right;
    engine::Transform* primaryBone = primaryHandBone.get();
    if (!primaryBone) return fail(MissingBone(right));
    engine::Transform* primaryAnchor = primaryHandAnchor.get();
    if (!primaryAnchor) return fail("The weapon does not have 'Primary Hand Anchor' transform assigned!");
    engine::Transform* offBone = offHandBone.get();
    engine::Transform* offAnchor = offHandAnchor.get();
    if (NeedsOffHand()) {
        if (!offBone) return fail(MissingBone(!right));
        if (!offAnchor) return fail("The weapon does not have 'Off Hand Anchor' transform assigned!");
    }
    // The checks are all done by now, so a failure does not leave one anchor moved and the other
    // not.
    primaryAnchor->SetPositionAndRotation(primaryBone->position(), primaryBone->rotation());
    if (NeedsOffHand()) offAnchor->SetPositionAndRotation(offBone->position(), offBone->rotation());
    return {};
}
