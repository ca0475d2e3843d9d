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

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    Rect r = RectOf(this)->rect();
    float available = (axis == 0 ? r.width : r.height);
    float lead = axis == 0 ? padding.left : padding.top;
    float inner = available - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    return lead + (inner - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    child->SetAnchors(amin, amax);
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    child->SetSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1.0f - child->pivot()[axis]);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis] + child->parentRect().size()[axis] *
                                                                      (child->anchorMax()[axis] - child->anchorMin()[axis]));
}

namespace {
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    out.push_back(go);
    for (Transform* c : go->transform()->children()) Collect(c->gameObject(), out);
}
template <class Fn>
void ForEach(const std::vector<GameObject*>& objs, bool reverse, Fn&& fn) {
    auto visit = [&](GameObject* go) {
        for (auto& c : go->components())
            if (c->isActiveAndEnabled()) fn(c.get());
    };
    if (reverse)
        for (auto it = objs.rbegin(); it != objs.rend(); ++it) visit(*it);
    else
        for (GameObject* go : objs) visit(go);
}
}  // namespace

void ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    std::vector<GameObject*> objs;
    Collect(root->gameObject(), objs);
    for (GameObject* go : objs)
        if (auto* rt = RectOf(go)) rt->Apply();
    // Widths first (children before parents to measure, parents before children to set), then heights.
    for (int axis = 0; axis < 2; ++axis) {
        ForEach(objs, true, [&](Component* c) {
            if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
                if (axis == 0)
                    e->CalculateLayoutInputHorizontal();
                else
                    e->CalculateLayoutInputVertical();
            }
        });
        ForEach(objs, false, [&](Component* c) {
            if (auto* l = dynamic_cast<ILayoutController*>(c)) {
                if (axis == 0)
                    l->SetLayoutHorizontal();
                else
                    l->SetLayoutVertical();
            }
        });
    }
}

}  // namespace engine::ui
