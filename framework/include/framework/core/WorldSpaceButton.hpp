#pragma once
// A UI button on a canvas placed in the 3D world, pressed through a ray from the camera rather than
// through the canvas's own hit test (the joystick and the keyboard control ask WorldSpaceRaycaster
// before they use a touch or a click themselves). While enabled it is listed with WorldSpaceRaycaster.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ray.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "framework/core/Callbacks.hpp"

namespace engine::ui {
class Button;
class PointerEventData;
}  // namespace engine::ui

namespace Corvane {

class WorldSpaceButton : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    engine::ListenerId AddOnClickListener(SimpleCallback action);
    void RemoveOnClickListener(engine::ListenerId listener);

    // True when the ray enters the box within 100 units (a ray starting inside it does not hit it).
    bool Raycast(const engine::Ray& ray) const;
    // The button's own pointer-down handling.
    void Press(engine::ui::PointerEventData& eventData);
    // A click from code (UIExtensions::ClickButton).
    void Press();
    // The button's pointer-up handling, then its click handling.
    void Release(engine::ui::PointerEventData& eventData);

    bool IsInitialized() const { return isInitialized_; }

    // The box that takes the rays, in this object's local space: the button image's rectangle, 1 deep.
    struct Box {
        engine::Vector3 center{0.0f};
        engine::Vector3 size{1.0f};
    };

    engine::Ref<engine::ui::Button> button;  // the button on this object
    Box boxCollider;

    static constexpr float kMaxDistance = 100.0f;

private:
    void Init();
    void FitBox();
    bool isInitialized_ = false;
};

}  // namespace Corvane
