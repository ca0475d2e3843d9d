#pragma once
// A component that tweens one property of a component on its own object between the value it had when
// created and an authored target, once or in a loop, from whenever the object becomes active until it
// becomes inactive. Subclasses say which property and which builder moves it.
#include <utility>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

// What happens between loops: start again, swap the ends, or move both ends on by one run.
enum class LoopType { Repeat = 0, Yoyo = 1, Increment = 2 };
// From: tween from `target` to the initial value; To: from the initial value to `target`.
enum class TweenTargetType { From = 0, To = 1 };

template <class C, class T>
class TweenBehavior : public engine::Component {
public:
    void Awake() override { initialValue = TargetValue(); }
    void OnEnable() override {
        if (type == TweenTargetType::To) {
            startValue = initialValue;
            endValue = target;
        } else {
            startValue = target;
            endValue = initialValue;
        }
        loopId = 0;
        StartLoop(delay);
    }
    // The property stays where it was.
    void OnDisable() override {
        if (tweenCase) tweenCase->Kill();
    }

    // Authored values.
    float duration = 1.0f;  // one loop
    float delay = 0.0f;     // before the first loop
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;  // ease by `customCurve` instead of `easing`
    engine::AnimationCurve customCurve;
    int loopAmount = 1;  // 0 or below: without end
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::From;
    T target{};

    int LoopId() const { return loopId; }
    const TweenCasePtr& RunningCase() const { return tweenCase; }

protected:
    // The animated property.
    virtual T TargetValue() = 0;
    virtual void SetTargetValue(const T& value) = 0;
    // Starts this kind's case toward `end` over `time` (no delay, scaled time, every frame).
    virtual TweenCasePtr StartCase(const T& end, float time) = 0;

    virtual void StartLoop(float loopDelay) {
        loopStartFrame_ = engine::Time::frameCount();
        SetTargetValue(startValue);
        tweenCase = StartCase(endValue, duration);
        ++loopId;
        tweenCase->SetDelay(loopDelay);
        if (hasCustomCurve)
            tweenCase->SetCurveEasing(customCurve);
        else
            tweenCase->SetEasing(easing);
        if (loopId != loopAmount) tweenCase->OnComplete([this] { OnComplete(); });
    }
    virtual void OnComplete() {
        if (loopType == LoopType::Increment)
            IncrementLoopChangeValues();
        else if (loopType == LoopType::Yoyo)
            std::swap(startValue, endValue);
        if (loopStartFrame_ == engine::Time::frameCount()) {
            // The run began and ended within one frame (a step at least as long as a run): the next run
            // would be advanced in this same pass and complete again, for ever. It starts next frame.
            tweenCase = Tween::NextFrame(this, [this] { StartLoop(0.0f); }, 1);
            return;
        }
        StartLoop(0.0f);
    }
    virtual void IncrementLoopChangeValues() {
        T step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }
    // The component on this object, found on first use.
    C* TargetComponent() {
        if (!targetComponent) targetComponent = engine::Ref<C>(GetComponent<C>());
        return targetComponent.get();
    }

    engine::Ref<C> targetComponent;
    int loopId = 0;
    TweenCasePtr tweenCase;
    T initialValue{};
    T startValue{};
    T endValue{};

private:
    int loopStartFrame_ = -1;
};

}  // namespace Corvane
