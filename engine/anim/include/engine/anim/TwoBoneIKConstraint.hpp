#pragma once
// Bends bones after the animator: turns a root-mid-tip chain (an arm) so the tip reaches a target
// transform. The chain's pose is captured the first time the constraint acts; each frame the chain starts
// from that pose and the solution is blended in by weight x the weight of the nearest Rig above. At
// weight 0 the chain is put back once and then left alone, so a ragdoll may move the same bones.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class TwoBoneIKConstraint : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> root, mid, tip;  // the chain, e.g. upper arm, forearm, hand
    Ref<Transform> target;          // where the tip goes, and how it is turned
    Ref<Transform> hint;            // optional: the side the middle joint bends towards
    float weight = 1.0f;            // 0..1

    // Weight x the weight of the nearest enabled Rig above (1 without one), clamped to 0..1.
    float EffectiveWeight() const;
    // Takes the chain's current local rotations as the pose it starts from each frame.
    void CaptureRestPose();
    // Solves once now; the frame loop calls it after the animators.
    void Solve();

private:
    Quaternion restRoot_{1, 0, 0, 0}, restMid_{1, 0, 0, 0}, restTip_{1, 0, 0, 0};
    bool captured_ = false;
    bool atRest_ = true;  // the chain shows the captured pose
};

}  // namespace engine
