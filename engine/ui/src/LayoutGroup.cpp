/*
 * Places a layout group's children and runs the layout pass over a whole subtree.
 * ForceRebuildLayoutImmediate lists active objects parents first, then measures and places widths
 * before it touches heights, so a height can depend on a width already set. The group helpers turn
 * padding, alignment and a child's size into anchors, sizeDelta and anchoredPosition, with
 * positions counted from the parent's left or top edge.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/ILayoutController.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/LayoutUtility.hpp"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rt->gameObject())) out.push_back(rt);
    }
    return out;
}

// Reads childAlignment as a 3 by 3 grid stored row by row: value 5 gives 5 % 3 = 2, so 1.0 across,
// and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// Width 200, padding 10 on both sides, required 100 and alignment 0.5 give inner 180 and a result
// of 10 + 80 * 0.5 = 50. Content larger than inner makes the spare space negative, so unless
// alignment is 0 it starts before the padding.
float LayoutGroup::StartOffset(int axis, float required) const {
    Rect r = RectOf(this)->rect();
    float available = (axis == 0 ? r.width : r.height);
    float lead = axis == 0 ? padding.left : padding.top;
    float inner = available - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    return lead + (inner - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    // Collapsing both anchors onto one edge removes the parent's size from the sum, so sizeDelta
    // becomes the child's size on this axis.
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    child->SetAnchors(amin, amax);
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    child->SetSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    // Local y grows upward but pos grows downward: pos 10, size 40 and pivot 0.5 give y = -10 - 20
    // = -30.
    ap[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1.0f - child->pivot()[axis]);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    // The current size has to be worked out here, before the other overload collapses the anchors
    // it depends on.
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis] + child->parentRect().size()[axis] *
                                                                      (child->anchorMax()[axis] - child->anchorMin()[axis]));
}

namespace {
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    out.push_back(go);
    for (Transform* c : go->transform()->children()) Collect(c->gameObject(), out);
}
}  // namespace

void ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    std::vector<GameObject*> objs;
    Collect(root->gameObject(), objs);
    // Each component is cast once per rebuild: the whole UI is laid out every frame, and the casts were
    // most of its cost.
    std::vector<std::pair<Component*, ILayoutElement*>> elements;
    std::vector<std::pair<Component*, ILayoutController*>> controllers;
    std::vector<size_t> firstElement;  // per object, so measuring runs objects backwards, components forwards
    for (GameObject* go : objs) {
        if (auto* rt = RectOf(go)) rt->Apply();
        firstElement.push_back(elements.size());
        for (auto& c : go->components()) {
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) elements.emplace_back(c.get(), e);
            if (auto* l = dynamic_cast<ILayoutController*>(c.get())) controllers.emplace_back(c.get(), l);
        }
    }
    // Widths first (children before parents to measure, parents before children to set), then heights.
    for (int axis = 0; axis < 2; ++axis) {
        for (size_t o = objs.size(); o-- > 0;) {
            // Object o owns the elements from firstElement[o] up to the next object's start. With
            // starts {0, 2} and three elements, the child's element 2 runs first, then the
            // parent's 0 and 1.
            const size_t end = o + 1 < objs.size() ? firstElement[o + 1] : elements.size();
            for (size_t i = firstElement[o]; i < end; ++i) {
                auto [c, e] = elements[i];
                if (!c->isActiveAndEnabled()) continue;
                if (axis == 0)
                    e->CalculateLayoutInputHorizontal();
                else
                    e->CalculateLayoutInputVertical();
            }
        }
        for (auto& [c, l] : controllers) {
            if (!c->isActiveAndEnabled()) continue;
            if (axis == 0)
                l->SetLayoutHorizontal();
            else
                l->SetLayoutVertical();
        }
    }
}

}  // namespace engine::ui
