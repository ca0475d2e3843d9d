/*
 * Bends a chain of two bones so that its tip reaches a target, by the law of cosines. Each solve
 * starts from a captured rest pose, turns the root and then the middle joint in world space, gives
 * the tip the target's rotation, and blends the result with the rest pose by weight. The rest pose
 * must therefore be captured before any joint is turned.
 */
#include "engine/anim/TwoBoneIKConstraint.hpp"

#include <algorithm>
#include <cmath>

#include "AnimSystem.hpp"
#include "engine/anim/Rig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// Any unit vector at right angles to `v` (a unit vector).
Vector3 AnyPerpendicular(const Vector3& v) {
    // The helper axis must not be near parallel to `v`, or the cross product shrinks to nothing.
    // For v = (0, 1, 0) the X axis is used, giving (0, 0, -1).
    Vector3 p = glm::cross(v, std::abs(v.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0));
    return glm::normalize(p);
}

}  // namespace

void TwoBoneIKConstraint::OnEnable() { anim::Register(this); }
void TwoBoneIKConstraint::OnDisable() { anim::Unregister(this); }

float TwoBoneIKConstraint::EffectiveWeight() const {
    float w = std::clamp(weight, 0.0f, 1.0f);
    // Only the nearest enabled rig counts, from this object upwards: weight 0.8 under a rig of 0.5
    // gives 0.4, whatever rigs lie further up.
    for (GameObject* g = gameObject(); g; g = g->ParentObject())
        for (Rig* rig : g->GetComponents<Rig>())
            if (rig->enabled()) return w * std::clamp(rig->weight, 0.0f, 1.0f);
    return w;
}

void TwoBoneIKConstraint::CaptureRestPose() {
    if (!root || !mid || !tip) return;
    restRoot_ = root->localRotation();
    restMid_ = mid->localRotation();
    restTip_ = tip->localRotation();
    captured_ = true;
    atRest_ = true;
}

void TwoBoneIKConstraint::Solve() {
    Transform* a = root.get();
    Transform* b = mid.get();
    Transform* c = tip.get();
    if (!a || !b || !c) return;
    if (!captured_) CaptureRestPose();
    const float w = EffectiveWeight();
    Transform* t = target.get();
    auto putBack = [&] {
        a->SetLocalRotation(restRoot_);
        b->SetLocalRotation(restMid_);
        c->SetLocalRotation(restTip_);
    };
    if (w <= 0.0f || !t) {
        // Restores the joints once on going idle, then leaves them alone so other code can turn
        // them.
        if (!atRest_) putBack();
        atRest_ = true;
        return;
    }
    // Without this, each solve would build on the pose left by the last one.
    putBack();
    atRest_ = false;

    const Vector3 pa = a->position(), pb = b->position(), pc = c->position(), pt = t->position();
    const float lab = glm::length(pb - pa), lcb = glm::length(pc - pb);
    // Also keeps the lower bound of the clamp on `dist` from passing the upper one.
    if (lab < kTiny || lcb < kTiny) return;

    // The tip goes as far towards the target as the two bones reach.
    Vector3 toTarget = pt - pa;
    float dist = glm::length(toTarget);
    Vector3 dir = dist > kTiny ? toTarget / dist : glm::normalize(pc - pa);
    dist = std::clamp(dist, std::abs(lab - lcb) + kTiny, lab + lcb - kTiny);

    // The middle joint bends towards the hint, else the way it bends now.
    Vector3 pole = hint ? hint->position() - pa : pb - pa;
    // Keeps only the part of the pole at right angles to `dir`; a hint on the line to the target
    // leaves nothing, hence the fallback.
    pole -= dir * glm::dot(pole, dir);
    pole = glm::length(pole) > kTiny ? glm::normalize(pole) : AnyPerpendicular(dir);

    // With bones 3 and 4 and distance 5, cosA = (9 + 25 - 16) / 30 = 0.6, so the middle joint goes
    // 1.8 along `dir` and 2.4 along `pole`.
    const float cosA = std::clamp((lab * lab + dist * dist - lcb * lcb) / (2.0f * lab * dist), -1.0f, 1.0f);
    const Vector3 midGoal = pa + dir * (cosA * lab) + pole * (std::sqrt(1.0f - cosA * cosA) * lab);
    const Vector3 tipGoal = pa + dir * dist;

    a->SetRotation(math::FromToRotation(pb - pa, midGoal - pa) * a->rotation());
    // Read again because turning the root has moved the joint.
    const Vector3 midNow = b->position();
    b->SetRotation(math::FromToRotation(c->position() - midNow, tipGoal - midNow) * b->rotation());
    c->SetRotation(t->rotation());

    if (w < 1.0f) {
        const Quaternion ra = a->localRotation(), rb = b->localRotation(), rc = c->localRotation();
        a->SetLocalRotation(math::Slerp(restRoot_, ra, w));
        b->SetLocalRotation(math::Slerp(restMid_, rb, w));
        c->SetLocalRotation(math::Slerp(restTip_, rc, w));
    }
}

}  // namespace engine
