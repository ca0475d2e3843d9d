#pragma once
// A handle on a track: the position of a scrolled view.
#include "engine/core/Event.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A handle `size` long on a track, at `value` (0..1); dragging the handle moves it.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float v);
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float value_ = 0, size_ = 0.2f;
    Vector2 dragOffset_{0.0f};
};

}  // namespace engine::ui
