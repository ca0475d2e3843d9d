/*
 * Scrolls a content rectangle inside a view by dragging, wheel, inertia and scrollbars.
 * UpdateBounds measures both rectangles in the view's local space, and the other calculations read
 * those two cached rectangles, so it has to run before them whenever something may have moved.
 * Input handlers move the content at once and LateUpdate then applies spring, fling and clamping,
 * refreshes the bars and raises onValueChanged. Bars feed back through SetNormalizedPosition,
 * while updates to the bars are silent, which keeps the two from triggering each other endlessly.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/ui/PointerEventData.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace engine::ui {
namespace {
// Turns an overshoot into a softened one that keeps its sign and approaches viewSize but never
// reaches it. With a view of 100, an overshoot of 50 gives (1 - 1 / 1.275) * 100, about 21.6.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : RectOf(this); }

void ScrollRect::OnEnable() {
    // The listener ids are kept so that OnDisable can remove exactly these two registrations.
    if (Scrollbar* h = horizontalScrollbar.get())
        hBarListener_ = int(h->onValueChanged.Add(this, [this](float v) { SetNormalizedPosition(v, 0); }));
    if (Scrollbar* v = verticalScrollbar.get())
        vBarListener_ = int(v->onValueChanged.Add(this, [this](float x) { SetNormalizedPosition(x, 1); }));
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.Remove(ListenerId(hBarListener_));
    if (Scrollbar* v = verticalScrollbar.get()) v->onValueChanged.Remove(ListenerId(vBarListener_));
    // Dropping the drag and the speed here means a re-enabled view does not resume an old fling or
    // follow a pointer whose release it never saw.
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.get();
    viewBounds_ = view ? view->rect() : Rect{};
    if (!c || !view) {
        contentBounds_ = Rect{};
        return;
    }
    // Taking all four corners through world space into the view's space gives an axis-aligned box
    // even if the content is scaled or rotated relative to the view.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 mn(1e30f), mx(-1e30f);
    for (auto& w : corners) {
        Vector2 p(view->InverseTransformPoint(w));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    // Content smaller than the view behaves as if it filled it, around its pivot.
    Vector2 size = mx - mn, excess = viewBounds_.size() - size;
    // The spare room is split by the pivot. A content 60 high in a view of 100 with pivot y 1 gets
    // all 40 added below, so its top edge stays the one that is aligned. After this the content
    // box is never smaller than the view on either axis.
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            mn[a] -= excess[a] * c->pivot()[a];
            mx[a] += excess[a] * (1.0f - c->pivot()[a]);
        }
    contentBounds_ = Rect{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

// Returns the correction that would bring the content back over the view if it were first moved by
// delta; zero means no gap. With a view from 0 to 100 and content that would start at 10, x
// becomes -10. Locked axes and unrestricted movement give zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min() + delta, mx = contentBounds_.max() + delta;
    if (horizontal) {
        if (mn.x > viewBounds_.xMin())
            offset.x = viewBounds_.xMin() - mn.x;
        else if (mx.x < viewBounds_.xMax())
            offset.x = viewBounds_.xMax() - mx.x;
    }
    if (vertical) {
        if (mx.y < viewBounds_.yMax())
            offset.y = viewBounds_.yMax() - mx.y;
        else if (mn.y > viewBounds_.yMin())
            offset.y = viewBounds_.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller worked out for it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Bounds are measured again only after a real move, so callers can read them straight
    // afterwards.
    if (p != cur) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Pressing stops a running fling even if no drag follows.
    if (data.button == InputButton::Left) velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    // Pointer and content start positions are stored together, because OnDrag places the content
    // relative to this pair.
    UpdateBounds();
    RectTransform* view = View();
    Canvas* cv = CanvasOf(view);
    pointerStart_ = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position, cv ? cv->eventCamera() : nullptr, pointerStart_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* view = View();
    Canvas* cv = CanvasOf(view);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position, cv ? cv->eventCamera() : nullptr, local))
        return;
    UpdateBounds();
    // The target is computed from the start of the drag, not from the last frame, so rubber-band
    // softening does not build up from one event to the next.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The cached bounds belong to the current position, so the offset is asked for the difference
    // between target and current.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The full correction was just added, so subtracting the softened part leaves the content
    // slightly past its edge. An overshoot of 50 in a view of 100 ends up about 21.6 past it.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // The speed gathered during the drag is left alone, so LateUpdate can carry on with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel away from the player shows what is above: the content moves down.
    delta.y *= -1.0f;
    // With one free axis, the stronger of the two wheel directions drives it, so a sideways wheel
    // can scroll a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is corrected here; an elastic overshoot is pulled back by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Runs the motion in a fixed order: spring or fling, clamp, speed sampling, bars, then the change
// event. Unscaled time keeps it going when game time is slowed or paused.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !horizontal) || (a == 1 && !vertical)) {
                velocity_[a] = 0;
                continue;
            }
            // Outside its limits an elastic axis springs back and the fling decay is skipped for
            // it; inside them it coasts like any other.
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = elasticity;
                if (movementType == MovementType::Elastic && smooth <= 0) smooth = 1e-4f;
                position[a] = math::SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.1, half a
                // second leaves about 32% of the speed. Speeds below 1 are cut to zero so that the
                // motion ends.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 cur = c->anchoredPosition();
            offset = CalculateOffset(position - cur);
            position += offset;
            // Pinned at an end: the fling is over.
            for (int a = 0; a < 2; ++a)
                if (offset[a] != 0) velocity_[a] = 0;
        }
        SetContentAnchoredPosition(position);
    }
    // While dragging, the speed follows the content's measured movement, blended by dt * 10 to
    // smooth jitter; a frame of 0.02 s takes 20% of the new value. It needs a previous position
    // and a non-zero dt to divide by.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    UpdateScrollbars();
    Vector2 now = c->anchoredPosition();
    // The first run only records a position. Since now is read before the listeners run, a move
    // made by a listener is reported on the next frame.
    if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

// Gives 0 when the view sits at the content's left or bottom edge and 1 at the opposite one. A
// view from 0 to 100 over content from -50 to 150 has 100 hidden and yields 0.5.
Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
        // Nothing is hidden on this axis, so the division below has to be avoided.
        if (hidden <= 1e-4f) {
            out[a] = viewBounds_.min()[a] > contentBounds_.min()[a] ? 1.0f : 0.0f;
            continue;
        }
        out[a] = (viewBounds_.min()[a] - contentBounds_.min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float contentMin = viewBounds_.min()[axis] - value * hidden;
    float shift = contentMin - contentBounds_.min()[axis];
    if (std::fabs(shift) < 1e-4f) return;
    // Move in the view's space, then back into the content's parent.
    RectTransform* view = View();
    Vector3 worldShift = view->TransformVector(axis == 0 ? Vector3(shift, 0, 0) : Vector3(0, shift, 0));
    Transform* parent = c->parent();
    Vector3 localShift = parent ? parent->InverseTransformVector(worldShift) : worldShift;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(localShift));
    UpdateBounds();
    UpdateScrollbars();
}

bool ScrollRect::CanScroll(int axis) {
    UpdateBounds();
    return contentBounds_.size()[axis] > viewBounds_.size()[axis] + 1e-3f;
}

void ScrollRect::UpdateScrollbars() {
    // This call also refreshes the bounds that the loop reads.
    Vector2 n = normalizedPosition();
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = a == 0 ? horizontalScrollbar.get() : verticalScrollbar.get();
        if (!bar) continue;
        ScrollbarVisibility vis = a == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
        bool fits = contentBounds_.size()[a] <= viewBounds_.size()[a] + 1e-3f;
        // For a bar that is not permanent, active and fits must be opposites; SetActive is called
        // only when they agree.
        if (vis != ScrollbarVisibility::Permanent && bar->gameObject()->activeSelf() == fits)
            bar->gameObject()->SetActive(!fits);
        float cs = contentBounds_.size()[a];
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        bar->SetSize(cs > 0 ? math::Clamp01(viewBounds_.size()[a] / cs) : 1.0f);
        // Notifying here would send the bar's value back into SetNormalizedPosition.
        bar->SetValueWithoutNotify(n[a]);
    }
}

bool ScrollRect::verticalScrollbarShown() const {
    return verticalScrollbar && verticalScrollbar->gameObject()->activeInHierarchy();
}
bool ScrollRect::horizontalScrollbarShown() const {
    return horizontalScrollbar && horizontalScrollbar->gameObject()->activeInHierarchy();
}

}  // namespace engine::ui
