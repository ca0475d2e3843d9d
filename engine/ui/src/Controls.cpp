/*
 * Implements how buttons, toggles, sliders and scrollbars react to pointer, submit and move
 * events. Handlers translate an event into a new value, and the setters store it, refresh the
 * visuals and then raise the change event. Toggles sharing a ToggleGroup stay exclusive because
 * the group writes their state directly when one of them turns on. Sliders and scrollbars show
 * their value through the anchors of the fill and handle rects.
 */
#include "engine/ui/Controls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine::ui {

// ---------------------------------------------------------------- Button

void Button::Press() {
    // Clicks and submits both end here, so this one check covers both.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}
void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Press();
}
void Button::OnSubmit(BaseEventData&) { Press(); }

// ---------------------------------------------------------------- Toggle

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joining on enable and leaving on disable keeps a disabled toggle from counting in
    // AnyTogglesOn or being switched off by a sibling.
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}
void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        // A toggle that arrives already on wins, and the group's other lit toggles go off.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (v == isOn_) return;
    isOn_ = v;
    ToggleGroup* g = group_.get();
    if (g && isActiveAndEnabled()) {
        // isOn_ already holds the new value here, so when switching off, AnyTogglesOn speaks for
        // the siblings alone. If none is lit and allowSwitchOff is false, the change is undone
        // before any redraw or event.
        if (isOn_) {
            // Siblings are switched off first, so listeners hear their false before this toggle's
            // own true.
            g->NotifyToggleOn(this, notify);
        } else if (!g->AnyTogglesOn() && !g->allowSwitchOff) {
            isOn_ = true;  // the last one on stays on
            return;
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) {
        Color t = g->transitionTint();
        t.a = isOn_ ? 1.0f : 0.0f;
        g->SetTransitionTint(t);
    }
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}
void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) InternalToggle();
}
void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Both OnEnable and SetGroup register, so an existing entry is dropped first to avoid
    // duplicates. Registering again therefore moves a toggle to the end, which matters wherever
    // the first one is chosen.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
    toggles_.push_back(t);
    // Until the group has started, no toggle is forced on while others are still joining; Start
    // makes that choice.
    if (!allowSwitchOff && started() && !AnyTogglesOn()) EnsureValidState();
}
void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Listeners may enable, disable or regroup toggles and so change toggles_, hence the loop over
    // a copy.
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        // Writing the flag directly bypasses the last-one-on rule in Toggle::Set.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : toggles_)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted during the loop because Toggle::Set would otherwise turn the last lit toggle back on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.get()) t->Set(false, notify);
    allowSwitchOff = old;
}

// Repairs both broken states: with none on where one is required, the first registered toggle is
// lit and its event raised; with several on, the earliest registered stays on.
void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->isOn_ = true;
        toggles_.front()->ShowGraphic();
        toggles_.front()->onValueChanged.Invoke(true);
    }
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

// ---------------------------------------------------------------- Slider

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
    // An area without length has no fraction. The empty result makes UpdateDrag leave the value
    // alone, and the division below is avoided.
    if (len <= 0) return std::nullopt;
    float f = math::Clamp01((local[axis] - r.min()[axis]) / len);
    return reversed ? 1.0f - f : f;
}
}  // namespace

float Slider::value() const { return wholeNumbers ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    return math::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    // minValue may exceed maxValue, and std::clamp requires its bounds in ascending order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value raises no event but still refreshes the anchors, as the range or
    // direction may have changed since.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    bool rev = Reversed(direction);
    float n = normalizedValue();
    // With n = 0.3 the fill spans anchors 0 to 0.3, or 0.7 to 1 when reversed.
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
        // Equal anchors pin the handle to one point along the axis while it still spans the full
        // cross axis.
        amin[axis] = amax[axis] = rev ? 1.0f - n : n;
        h->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The pointer is measured against the rect the handle travels in, then the fill's parent, and
    // lastly the slider itself.
    RectTransform* area = nullptr;
    if (handleRect && handleRect->parent()) area = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!area && fillRect && fillRect->parent()) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = RectOf(this);
    if (auto f = PointerFraction(area, data, AxisOf(direction), Reversed(direction))) SetNormalizedValue(*f);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable() || data.button != InputButton::Left) return;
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
    // Without whole numbers, one move covers a tenth of the range: 0 to 5 gives 0.5.
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    float sign = Reversed(direction) ? -1.0f : 1.0f;
    bool horizontalMove = data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right;
    // Only moves along the slider's own axis change the value and are used up; the rest go to
    // Selectable.
    if ((axis == 0) == horizontalMove && data.moveDir != MoveDirection::None) {
        bool positive = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
        SetValue(value() + (positive ? step : -step) * sign);
        data.Use();
        return;
    }
    Selectable::OnMove(data);
}

// ---------------------------------------------------------------- Scrollbar

void Scrollbar::SetSize(float v) {
    size_ = std::isfinite(v) ? math::Clamp01(v) : size_;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = math::Clamp01(v);
    // Snaps to evenly spaced stops: with 5 steps, 0.6 becomes 2.4, rounds to 2 and yields 0.5.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    int axis = direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
    bool rev = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    // The handle can travel only the part of the track it doesn't cover. Value 0.25 and size 0.2
    // give move = 0.2, so it spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float move = value_ * (1.0f - size_);
    Vector2 amin(0.0f), amax(1.0f);
    if (rev) {
        amin[axis] = 1.0f - move - size_;
        amax[axis] = 1.0f - move;
    } else {
        amin[axis] = move;
        amax[axis] = move + size_;
    }
    h->SetAnchors(amin, amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // Holds where the handle was grabbed relative to its centre, so it doesn't jump under the
    // pointer. It stays zero for a grab outside the handle, which then centres on the pointer.
    dragOffset_ = Vector2(0.0f);
    RectTransform* h = handleRect.get();
    if (!h || data.button != InputButton::Left) return;
    Canvas* c = CanvasOf(h);
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, data.position, c ? c->eventCamera() : nullptr, local) &&
        h->rect().Contains(local))
        dragOffset_ = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    RectTransform* h = handleRect.get();
    auto* track = h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
    if (!track || !IsInteractable() || data.button != InputButton::Left) return;
    Canvas* c = CanvasOf(track);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, c ? c->eventCamera() : nullptr, local))
        return;
    int axis = direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
    bool rev = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    Rect r = track->rect();
    float handleLen = r.size()[axis] * size_;
    float free = r.size()[axis] - handleLen;
    // A handle filling the whole track has nowhere to go, and dividing by free would fail.
    if (free <= 0) return;
    // Finds the handle's near edge from the track's start. On a track of length 100 with size 0.2,
    // a pointer 50 along and no offset give 50 - 10 = 40, and 40 / 80 is 0.5.
    float pos = local[axis] - dragOffset_[axis] - handleLen * 0.5f - r.min()[axis];
    float v = math::Clamp01(pos / free);
    SetValue(rev ? 1.0f - v : v);
}

}  // namespace engine::ui
