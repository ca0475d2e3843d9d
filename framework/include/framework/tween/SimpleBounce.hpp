#pragma once
// A one-shot bounce of a transform's local scale along three authored curves. Owned by a component; it
// stops its bounce when it goes.
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Transform.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class SimpleBounce {
public:
    SimpleBounce() = default;
    ~SimpleBounce();
    SimpleBounce(const SimpleBounce&) = delete;
    SimpleBounce& operator=(const SimpleBounce&) = delete;

    void Init(engine::Transform* transform);
    // Restarts the bounce; `onComplete` runs when it ends.
    void Bounce(SimpleCallback onComplete = {});

    float bounceDuration = 0.5f;
    engine::AnimationCurve bounceScaleX;
    engine::AnimationCurve bounceScaleY;
    engine::AnimationCurve bounceScaleZ;

    const TweenCasePtr& BounceCase() const { return bounceCase_; }

private:
    TweenCasePtr bounceCase_;
    engine::Ref<engine::Transform> transform_;
};

}  // namespace Corvane
