/*
 * Holds a number between two limits and shows it through the anchors of a fill and a handle. A
 * press or drag becomes a fraction of the track, then a value, and Set clamps, rounds, stores,
 * redraws and optionally notifies. Directional input along the slider's axis steps the value;
 * across it, navigation from Selectable takes over.
 */
#include "engine/ui/Slider.hpp"

#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/PointerEventData.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine::ui {
namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

// Where a pointer lies along `axis` of `area`, as 0..1.
std::optional<float> PointerFraction(const RectTransform* area, const PointerEventData& data, int axis, bool reversed) {
    if (!area) return std::nullopt;
    Canvas* c = CanvasOf(area);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, c ? c->eventCamera() : nullptr, local))
        return std::nullopt;
    Rect r = area->rect();
    float len = r.size()[axis];
    // An area without length has no meaningful fraction, so the caller leaves the value as it is.
    if (len <= 0) return std::nullopt;
    float f = math::Clamp01((local[axis] - r.min()[axis]) / len);
    return reversed ? 1.0f - f : f;
}
}  // namespace

// Rounds on reading too, since value_ may hold a fraction stored before wholeNumbers was switched
// on.
float Slider::value() const { return wholeNumbers ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
    // Equal limits would make the interpolation divide by zero.
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    return math::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    // minValue may be above maxValue, but std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // The anchors are refreshed even for an unchanged value, because limits or direction may
        // have changed.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// The fill stretches from the starting end to the value, while the handle's two anchors meet at
// one point. For 0.3 reversed, the fill spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    bool rev = Reversed(direction);
    float n = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        Vector2 amin(0.0f), amax(1.0f);
        if (rev)
            amin[axis] = 1.0f - n;
        else
            amax[axis] = n;
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 amin(0.0f), amax(1.0f);
        amin[axis] = amax[axis] = rev ? 1.0f - n : n;
        h->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    // The handle's parent is preferred as the track, then the fill's parent, then the slider's own
    // rectangle.
    if (handleRect && handleRect->parent()) area = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!area && fillRect && fillRect->parent()) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = RectOf(this);
    if (auto f = PointerFraction(area, data, AxisOf(direction), Reversed(direction))) SetNormalizedValue(*f);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable() || data.button != InputButton::Left) return;
    // The base class selects the control and shows it pressed before the value jumps to the
    // pointer.
    Selectable::OnPointerDown(data);
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsInteractable() || data.button != InputButton::Left) return;
    UpdateDrag(data);
}

void Slider::OnMove(AxisEventData& data) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    int axis = AxisOf(direction);
    // One unit for whole numbers, otherwise a tenth of the range: 0.5 for limits 0 and 5.
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    float sign = Reversed(direction) ? -1.0f : 1.0f;
    bool horizontalMove = data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right;
    // None has to be excluded by name, as it would otherwise count as a vertical move. On a
    // right-to-left slider, Right lowers the value.
    if ((axis == 0) == horizontalMove && data.moveDir != MoveDirection::None) {
        bool positive = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
        SetValue(value() + (positive ? step : -step) * sign);
        data.Use();
        return;
    }
    Selectable::OnMove(data);
}

}  // namespace engine::ui
