#pragma once
// A tween case that moves a tab between two anchored positions over and over: each run of `runTime`
// seconds eases from the start to the result, then the next starts again from the start, until the
// case is killed. Completing it puts the tab on the result. Its own duration is without end.
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

class TabAnimation final : public Corvane::TweenCaseFunction<engine::ui::RectTransform, engine::Vector2> {
public:
    TabAnimation(engine::ui::RectTransform* tweenObject, engine::Vector2 startValue, engine::Vector2 resultValue,
                 float runTime);

    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    float runTime;
    float elapsed = 0.0f;
};
