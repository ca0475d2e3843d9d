#pragma once
// An overlay panel that fades its canvas group in and out with its own easings (unscaled time).
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/ui/IOverlayPanel.hpp"

namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

namespace Corvane {

class FadeOverlayPanel : public engine::Component, public IOverlayPanel {
public:
    // Takes the canvas and adds a canvas group at alpha 0.
    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    // The canvas on or off.
    void SetState(bool state) override;
    // The loading object on or off.
    void SetLoadingState(bool state) override;

    engine::ui::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }

    // Editor fields.
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;
    engine::Ref<engine::GameObject> loadingObject;

private:
    void Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Canvas> canvas;
    TweenCasePtr tweenCase;
};

}  // namespace Corvane
