/*
 * Keeps a rectangle defined by anchors, pivot, sizeDelta and anchoredPosition in step with the
 * plain transform's local position. Setters change the stored fields and call Apply, which writes
 * the local position and, if the rect changed, re-applies the children and notifies the sibling
 * components. A direct move of the transform runs the other way, through OnLocalChanged, which
 * recomputes anchoredPosition. The applying_ flag keeps the two directions from feeding each
 * other.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>


namespace engine::ui {

namespace {
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    if (auto* rt = RectOf(go)) rt->Apply();
    return go;
}

RectTransform* RectOf(const GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }
RectTransform* RectOf(const Component* c) { return c ? RectOf(c->gameObject()) : nullptr; }

// Without a RectTransform parent the result is empty, so anchors contribute nothing and the size
// is sizeDelta alone.
Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return Rect{};
}

// The rect is in local space with the pivot at the origin: size 100 and pivot 0.25 give an x range
// of -25 to 75.
Rect RectTransform::rect() const {
    Rect pr = parentRect();
    Vector2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's local space from which anchoredPosition is measured: the pivot's
// fraction of the way between the two anchors.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Apply() {
    Vector2 want = AnchorReference() + anchoredPosition_;
    Vector3 lp = localPosition();
    if (lp.x != want.x || lp.y != want.y) {
        applying_ = true;
        SetLocalPosition(Vector3(want, lp.z));
        applying_ = false;
    }
    NotifyIfResized();
}

void RectTransform::NotifyIfResized() {
    Rect r = rect();
    if (r == lastRect_) return;
    // Stored before anyone is told, so a callback that applies this rect again without changing it
    // stops at the comparison above.
    lastRect_ = r;
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply();
    if (GameObject* go = gameObject())
        for (auto& comp : go->components())
            if (comp.get() != this) comp->OnRectTransformDimensionsChange();
}

void RectTransform::OnLocalChanged() {
    if (applying_) return;
    Vector3 lp = localPosition();
    anchoredPosition_ = Vector2(lp) - AnchorReference();
}

void RectTransform::OnTransformParentChanged() {
    OnLocalChanged();
    // A rect of non-negative size cannot equal this value, so the new parent triggers a
    // notification even when the size stays the same.
    lastRect_ = Rect{-1, -1, -1, -1};
    NotifyIfResized();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (Same(v, anchorMin_)) return;
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (Same(v, anchorMax_)) return;
    anchorMax_ = v;
    Apply();
}
// Sets both anchors before a single Apply, so children and components don't see a rect with one
// old and one new anchor.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    if (Same(v, pivot_)) return;
    pivot_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (Same(v, anchoredPosition_)) return;
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (Same(v, sizeDelta_)) return;
    sizeDelta_ = v;
    Apply();
}

// Distances from the anchor corners to the matching rect corners; the parent's size cancels out.
Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_); }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and anchoredPosition 0, going from -50 to -30 gives sizeDelta 80 and position 10, so the
// maximum stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1.0f) - pivot_);
    Apply();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Vector2 sd = sizeDelta_;
    // Parent size 400 with anchors 0.25 and 0.75 already supplies 200, so a size of 300 stores
    // 100. With stretched anchors the size drifts again once the parent is resized.
    sd[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    // For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, which puts the
    // child's right side at -10.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply();
}

void RectTransform::StretchToParent() {
    anchorMin_ = Vector2(0.0f);
    anchorMax_ = Vector2(1.0f);
    sizeDelta_ = Vector2(0.0f);
    anchoredPosition_ = Vector2(0.0f);
    Apply();
}

// Corners run lower left, upper left, upper right, lower right in local terms; a rotation can
// place them elsewhere in the world.
void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    out[1] = TransformPoint(Vector3(r.xMin(), r.yMax(), 0));
    out[2] = TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    out[3] = TransformPoint(Vector3(r.xMax(), r.yMin(), 0));
}

// This is the axis-aligned box around the four corners, so for a rotated rect it is larger than
// the rect itself.
Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
