/*
 * Holds a number that can be read raw or normalised. SetValue and SetValueWithoutNotify share the
 * private Set and differ only in its notify flag, and a change of the rect's dimensions runs
 * UpdateVisuals again.
 */
#pragma once
// A value between two ends.
#include "engine/core/Event.hpp"
#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between two ends, set by dragging anywhere on the slider or by the move keys.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Without the threshold a drag need not first travel a minimum distance, so small movements
    // count too.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnMove(AxisEventData& data) override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

    Ref<RectTransform> fillRect, handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Assigning either limit runs no code, so by itself it neither refreshes the visuals nor
    // raises onValueChanged.
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& data);
    float value_ = 0;
};

}  // namespace engine::ui
