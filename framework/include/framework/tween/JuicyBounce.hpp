#pragma once
// A squash-and-stretch bounce of a transform's local scale along three authored curves. A bounce asked
// for while one runs continues from the point of the curve at the current height and bounces a little
// deeper (the curves are raised to `bounceDepth`), up to `maxBounceDepth`. Owned by a component; it
// stops its bounce when it goes.
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Transform.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class JuicyBounce {
public:
    JuicyBounce() = default;
    ~JuicyBounce();
    JuicyBounce(const JuicyBounce&) = delete;
    JuicyBounce& operator=(const JuicyBounce&) = delete;

    void Init(engine::Transform* transform);
    void Bounce();
    // Stops the bounce where it is and forgets its depth.
    void Clear();
    // The first curve time, scanning from 0, at which the y curve is within 0.01 of its height at the
    // current position; each depth scans ten times finer.
    float GetStartBounceTime(int depth) const;

    // Authored values; the curves run over 0..1.
    float bounceDuration = 0.5f;
    float maxBounceDepth = 2.0f;
    engine::AnimationCurve bounceScaleX;
    engine::AnimationCurve bounceScaleY;
    engine::AnimationCurve bounceScaleZ;

    float BounceValue() const { return bounceValue_; }
    float BounceDepth() const { return bounceDepth_; }
    const TweenCasePtr& BounceCase() const { return bounceCase_; }

private:
    void Apply(float p);

    float bounceValue_ = 0.0f;
    float bounceDepth_ = 1.0f;
    TweenCasePtr bounceCase_;
    engine::Ref<engine::Transform> transform_;
};

}  // namespace Corvane
