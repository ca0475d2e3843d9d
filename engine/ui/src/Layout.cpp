/*
 * Measures and places UI rects, and contains the pass that drives both.
 * ForceRebuildLayoutImmediate gathers the active objects under a root, then for each axis lets
 * layout elements compute their sizes from the leaves up and lets controllers apply them from the
 * root down. Parents learn about children through LayoutUtility, and groups place children through
 * SetChildAlongAxis, which works with distances from the left or top edge. The horizontal axis is
 * finished before the vertical one starts, because heights may depend on widths already set.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutGroup.hpp"

namespace engine::ui {

// ---------------------------------------------------------------- LayoutUtility

namespace {
// Asks the enabled layout elements on one object for a minimum (0), preferred (1) or flexible
// size. The highest priority wins and ties go to the larger value: 40 and 60 at priority 0 give
// 60, but a 20 at priority 1 beats both.
float Query(const RectTransform* rect, Axis axis, int which) {
    if (!rect) return 0;
    float best = -1;
    int bestPriority = -1 << 30;
    for (auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        bool h = axis == Axis::Horizontal;
        float v = which == 0 ? (h ? e->minWidth() : e->minHeight())
                  : which == 1 ? (h ? e->preferredWidth() : e->preferredHeight())
                               : (h ? e->flexibleWidth() : e->flexibleHeight());
        // Negative, NaN and infinite answers mean no opinion. They are dropped before priorities
        // are compared, so an element without an answer can't hide one of lower priority. Written
        // as !(v >= 0) because NaN fails every comparison.
        if (!(v >= 0) || !std::isfinite(v)) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    // When nobody answered, best is still -1 and the result becomes 0.
    return std::max(0.0f, best);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* r, Axis a) { return Query(r, a, 0); }
// Preferred is never less than minimum: a minimum of 80 with a preferred 50 reports 80. The linear
// groups interpolate from minimum to preferred and rely on that order.
float LayoutUtility::GetPreferredSize(const RectTransform* r, Axis a) { return std::max(Query(r, a, 0), Query(r, a, 1)); }
float LayoutUtility::GetFlexibleSize(const RectTransform* r, Axis a) { return Query(r, a, 2); }
bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    // One enabled component asking to be ignored is enough; disabled ones have no say.
    for (auto& c : go->components())
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get()); i && c->isActiveAndEnabled() && i->ignoreLayout()) return true;
    return false;
}

// ---------------------------------------------------------------- LayoutGroup

std::vector<RectTransform*> LayoutGroup::Children() const {
    // Measuring and placing both start from this list, in transform order, so inactive and ignored
    // children neither take up space nor get moved.
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rt->gameObject())) out.push_back(rt);
    }
    return out;
}

// Alignments are numbered row by row in threes, giving 0, 0.5 or 1 per axis. Value 5 has 5 % 3 = 2
// and 5 / 3 = 1, so it is 1 across and 0.5 down.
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
    // Both anchors collapse onto the left or top edge. With no anchor span, sizeDelta on this axis
    // is the size itself and pos is a plain distance from that edge.
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    child->SetAnchors(amin, amax);
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    child->SetSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    // The anchored position refers to the pivot, and y points up while pos counts down from the
    // top. For pos 20, size 100 and pivot 0.5, x becomes 70 and y becomes -70.
    ap[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1.0f - child->pivot()[axis]);
    child->SetAnchoredPosition(ap);
}

// Keeps the child's current size, which has to be worked out before the other overload collapses
// the anchors. A child stretched over a parent of 200 with sizeDelta -40 is 160 wide.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis] + child->parentRect().size()[axis] *
                                                                      (child->anchorMax()[axis] - child->anchorMin()[axis]));
}

// ---------------------------------------------------------------- Horizontal / vertical

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* c, int axis, float& mn, float& pf, float& fx) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        mn = LayoutUtility::GetMinSize(c, Axis(axis));
        pf = LayoutUtility::GetPreferredSize(c, Axis(axis));
        fx = LayoutUtility::GetFlexibleSize(c, Axis(axis));
    } else {
        // A child whose size isn't controlled reports its present size as both minimum and
        // preferred, so it counts as rigid in the totals.
        mn = pf = c->rect().size()[axis];
        fx = 0;
    }
    // Force expand raises the weight to at least 1 but leaves larger weights alone, so a child
    // with 3 still outgrows its neighbours.
    if (expand) fx = std::max(fx, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True when the axis being handled is the one the children are lined up on: y for a vertical
    // group, x for a horizontal one.
    bool along = (axis == 1) == vertical;
    auto kids = Children();
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        if (along) {
            totalMin += mn + spacing;
            totalPref += pf + spacing;
            totalFlex += fx;
        } else {
            // Across the line children share the same space, so the largest decides: children of
            // 30 and 50 with padding 10 in total need 60.
            totalMin = std::max(mn + pad, totalMin);
            totalPref = std::max(pf + pad, totalPref);
            totalFlex = std::max(fx, totalFlex);
        }
    }
    if (along && !kids.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    Rect r = RectOf(this)->rect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool along = (axis == 1) == vertical;
    auto kids = Children();
    // Reverses only the placing order; sums and maxima from the measuring step don't depend on it.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    if (!along) {
        float inner = size - pad;
        for (RectTransform* c : kids) {
            float mn, pf, fx;
            ChildSizes(c, axis, mn, pf, fx);
            float s = control ? std::max(mn, std::min(inner, fx > 0 ? inner : pf)) : c->rect().size()[axis];
            float start = StartOffset(axis, s);
            if (control)
                SetChildAlongAxis(c, axis, start, s);
            else
                SetChildAlongAxis(c, axis, start);
        }
        return;
    }
    // These are the group's own totals and already include padding and spacing, so they compare
    // directly with the full rect size.
    float totalMin = minWidth(), totalPref = preferredWidth(), totalFlex = flexibleWidth();
    if (axis == 1) {
        totalMin = minHeight();
        totalPref = preferredHeight();
        totalFlex = flexibleHeight();
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexMultiplier = 0, minMaxLerp = 0;
    // StartOffset adds the leading padding itself and expects a block without padding, hence the
    // subtraction. Alignment matters only when no child will absorb the spare room.
    if (totalFlex == 0 && totalPref < size) pos = StartOffset(axis, totalPref - pad);
    // Equal totals would divide by zero. Leaving the factor at 0 is harmless then, since every
    // child's minimum equals its preferred size. A rect below the minimum also clamps to 0, and
    // the children run over the end.
    if (totalMin != totalPref) minMaxLerp = math::Clamp01((size - totalMin) / (totalPref - totalMin));
    if (size > totalPref && totalFlex > 0) itemFlexMultiplier = (size - totalPref) / totalFlex;
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        float s = math::Lerp(mn, pf, minMaxLerp) + fx * itemFlexMultiplier;
        if (control)
            SetChildAlongAxis(c, axis, pos, s);
        else {
            // The cursor must advance by the size the child really has, not by the share computed
            // for it.
            s = c->rect().size()[axis];
            SetChildAlongAxis(c, axis, pos);
        }
        pos += s + spacing;
    }
}

// ---------------------------------------------------------------- Grid

Vector2Int GridLayoutGroup::GridSize() const {
    int n = int(Children().size());
    if (n == 0) return {0, 0};
    Rect r = RectOf(this)->rect();
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Integer division rounded up, so a partly filled last row counts: 7 children in 3 columns
        // give (7 + 2) / 3 = 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        float w = r.width - padding.left - padding.right, h = r.height - padding.top - padding.bottom;
        float cw = cellSize.x + spacing.x, ch = cellSize.y + spacing.y;
        if (startAxis == StartAxis::Horizontal) {
            cols = cw > 0 ? std::max(1, int(std::floor((w + spacing.x + 1e-3f) / cw))) : 1;
            rows = (n + cols - 1) / cols;
        } else {
            rows = ch > 0 ? std::max(1, int(std::floor((h + spacing.y + 1e-3f) / ch))) : 1;
            cols = (n + rows - 1) / rows;
        }
    }
    return {std::min(cols, n), std::min(rows, n)};
}

// Records the width the grid wants before its rect is known. A fixed row count of 2 with 7
// children needs 4 columns; with cells of 100 and spacing 10 that is 4 * 110 - 10 = 430 plus
// padding.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int n = int(Children().size());
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minCols = prefCols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        prefCols = std::max(1, int(std::ceil(std::sqrt(float(n)))));
    }
    float pad = padding.left + padding.right;
    SetTotals(0, pad + (cellSize.x + spacing.x) * float(minCols) - spacing.x,
              pad + (cellSize.x + spacing.x) * float(prefCols) - spacing.x, -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = int(Children().size());
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        // Reads the rect width, so the horizontal layout of this grid and its parents must already
        // have run. The lower bound on the divisor prevents dividing by zero when cell and spacing
        // cancel out.
        Rect r = RectOf(this)->rect();
        float w = r.width - padding.left - padding.right;
        int cols = std::max(1, int(std::floor((w + spacing.x + 1e-3f) / std::max(1e-3f, cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    }
    float pad = padding.top + padding.bottom;
    float h = pad + (cellSize.y + spacing.y) * float(std::max(rows, n > 0 ? 1 : 0)) - (n > 0 ? spacing.y : 0);
    SetTotals(1, h, h, -1);
}

void GridLayoutGroup::SetCells(int axis) {
    auto kids = Children();
    if (kids.empty()) return;
    Vector2Int g = GridSize();
    int cols = std::max(1, g.x), rows = std::max(1, g.y);
    int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int cellsPerMain = startAxis == StartAxis::Horizontal ? cols : rows;
    Vector2 required(float(cols) * cellSize.x + float(cols - 1) * spacing.x,
                     float(rows) * cellSize.y + float(rows - 1) * spacing.y);
    // The whole grid is aligned as one block, so a partly filled last row starts in line with the
    // others.
    Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (size_t i = 0; i < kids.size(); ++i) {
        // For 3 cells per main line, child 4 gets main 1 and cross 1. Mirroring comes afterwards,
        // so the corner changes where filling starts but not the order.
        int main = int(i) % cellsPerMain, cross = int(i) / cellsPerMain;
        int x = startAxis == StartAxis::Horizontal ? main : cross;
        int y = startAxis == StartAxis::Horizontal ? cross : main;
        if (cornerX == 1) x = cols - 1 - x;
        if (cornerY == 1) y = rows - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(kids[i], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        else
            SetChildAlongAxis(kids[i], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

// ---------------------------------------------------------------- ContentSizeFitter

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = RectOf(this);
    if (mode == FitMode::Unconstrained || !rt) return;
    // Queries the object's own components, so a layout group beside the fitter supplies the size.
    // Its totals must have been measured for this axis first.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, Axis(axis))
                                          : LayoutUtility::GetPreferredSize(rt, Axis(axis));
    rt->SetSizeWithCurrentAnchors(Axis(axis), size);
}

// ---------------------------------------------------------------- The pass

namespace {
// Lists a parent before its descendants, so walking the list backwards reaches children before
// their parents. An inactive object drops its whole subtree.
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    out.push_back(go);
    for (Transform* c : go->transform()->children()) Collect(c->gameObject(), out);
}
// The enabled check happens at each visit, so a component switched off during an earlier step is
// skipped in later ones.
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
    // Brings the rects up to date from the root down before anything measures them, since
    // uncontrolled children and grids read their current rect.
    for (GameObject* go : objs)
        if (auto* rt = RectOf(go)) rt->Apply();
    // Widths first (children before parents to measure, parents before children to set), then heights.
    for (int axis = 0; axis < 2; ++axis) {
        // Backwards through the list: a group's totals come from its children, so nested groups
        // must have theirs ready first.
        ForEach(objs, true, [&](Component* c) {
            if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
                if (axis == 0)
                    e->CalculateLayoutInputHorizontal();
                else
                    e->CalculateLayoutInputVertical();
            }
        });
        // Forwards this time: a nested group divides its own rect, which its parent has to size
        // before it can place anything.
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
