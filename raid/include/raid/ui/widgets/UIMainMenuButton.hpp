#pragma once
// A menu button that slides in from beyond the screen edge and back, along x, with its own curves.
#include "engine/core/AnimationCurve.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/TweenCase.hpp"

class UIMainMenuButton {
public:
    // Remembers the button's current x as its shown place and `hiddenX` as its hidden one.
    void Init(float hiddenX);
    void Show(bool immediately = false);
    void Hide(bool immediately = false);

    // Editor fields.
    engine::Ref<engine::ui::RectTransform> rect;
    engine::AnimationCurve showStoreAdButtonsCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve hideStoreAdButtonsCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float showHideDuration = 0.3f;

private:
    void MoveTo(float x, const engine::AnimationCurve& curve, bool immediately);

    float savedRectPosX = 0.0f;
    float rectXPosBehindOfTheScreen = 0.0f;
    Corvane::TweenCasePtr showHideCase;
};
