#pragma once
// A drag area that turns a finger's drag into a direction: the press sets a centre, the drag moves the
// finger point, and the centre is pulled along to stay within maxOffset. While released the centre
// drifts back onto the finger point. State is static: one handler at a time.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/EventHandlers.hpp"

class UITouchHandler : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IPointerUpHandler {
public:
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    // While pressed and past the minimum offset: the world direction from the centre to the finger, both
    // seen at one unit in front of the main camera; else zero.
    static engine::Vector3 GetInputDirection();

    static bool& Enabled();
    static bool IsPointerDown();
    // (offset length - minOffset) / (maxOffset - minOffset), clamped to 0..1.
    static float ClampedOffset();
    static engine::Vector2 Center();
    static engine::Vector2 AbsolutePosition();

    // Editor fields.
    float maxOffset = 100.0f;
    float minOffset = 10.0f;
    float snappingLerp = 5.0f;

private:
    void Recompute();
};
