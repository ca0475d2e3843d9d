/*
 * Slides a tab from a start to an end position over and over.
 */
#include "raid/ui/widgets/TabAnimation.hpp"

#include <cmath>
#include <limits>

TabAnimation::TabAnimation(engine::ui::RectTransform* tweenObject, engine::Vector2 start, engine::Vector2 result,
                           float time)
    : TweenCaseFunction(tweenObject, result), runTime(time) {
    startValue = start;
    // The base duration is practically endless, so the looping is governed by runTime alone.
    SetDuration(std::numeric_limits<float>::max());
}

void TabAnimation::Invoke(float deltaTime) {
    engine::ui::RectTransform* tab = tweenObject.get();
    if (!tab) return;
    // With a runTime of 2 and 5 seconds elapsed, the remainder is 1 and progress 0.5. A runTime of
    // 0 or less holds progress at 0.
    elapsed += deltaTime;
    // Progress within the current run; a run that reaches 1 starts again at 0.
    const float progress = runTime > 0.0f ? std::fmod(elapsed, runTime) / runTime : 0.0f;
    tab->SetAnchoredPosition(startValue + (resultValue - startValue) * Interpolate(progress));
}

void TabAnimation::DefaultComplete() {
    if (engine::ui::RectTransform* tab = tweenObject.get()) tab->SetAnchoredPosition(resultValue);
}
