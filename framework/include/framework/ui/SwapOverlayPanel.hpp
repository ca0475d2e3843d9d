#pragma once
// An overlay panel whose image slides in from above to `center` and out below (unscaled, linear). Its
// canvas stays as it is; only the loading object follows the loading state.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RawImage.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/ui/IOverlayPanel.hpp"

namespace engine::ui {
class Canvas;
class CanvasScaler;
class RawImage;
}  // namespace engine::ui

namespace Corvane {

class SwapOverlayPanel : public engine::Component, public IOverlayPanel {
public:
    // Takes the canvas and its scaler.
    void Init() override;
    void Clear() override;
    // From (0, size.y) to `center`.
    void Show(float duration, SimpleCallback onCompleted) override;
    // From `center` to (0, -size.y).
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool state) override {}
    void SetLoadingState(bool state) override;

    // Editor fields.
    engine::Ref<engine::ui::RawImage> image;
    engine::Ref<engine::GameObject> loadingObject;
    engine::Vector2 size{0.0f};
    engine::Vector2 center{0.0f};

private:
    void Slide(engine::Vector2 from, engine::Vector2 to, float duration, SimpleCallback onCompleted);

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasScaler> scaler;
    TweenCasePtr tweenCase;
};

}  // namespace Corvane
