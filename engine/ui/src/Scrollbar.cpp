/*
 * Keeps a scrollbar's value and handle size, both from 0 to 1, and shows them by anchoring the
 * handle within its parent, the track. Dragging converts the pointer to track space, removes the
 * grab offset stored by OnBeginDrag and passes the resulting fraction to SetValue. Changes made in
 * code end in UpdateVisuals.
 */
#include "engine/ui/Scrollbar.hpp"

#include "engine/ui/PointerEventData.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine::ui {

void Scrollbar::SetSize(float v) {
    size_ = std::isfinite(v) ? math::Clamp01(v) : size_;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = math::Clamp01(v);
    // Snaps to evenly spaced stops: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    // Stored before notifying, so listeners already see the new value.
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    int axis = direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
    bool rev = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    // The handle travels only in the space it leaves free. Value 0.25 with size 0.2 spans 0.2 to
    // 0.4, or 0.6 to 0.8 when reversed.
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
    // Cleared first, so a press outside the handle centres it on the pointer.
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
    // A handle that fills the track cannot move, and dividing by free would fail.
    if (free <= 0) return;
    float pos = local[axis] - dragOffset_[axis] - handleLen * 0.5f - r.min()[axis];
    float v = math::Clamp01(pos / free);
    SetValue(rev ? 1.0f - v : v);
}

}  // namespace engine::ui
