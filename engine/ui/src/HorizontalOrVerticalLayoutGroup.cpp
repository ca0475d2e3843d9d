/*
 * Lays children out in a line along one axis, and aligns or stretches each one separately across
 * the other. CalcAlongAxis sums or maximises the sizes from ChildSizes and hands them to
 * SetTotals; SetChildrenAlongAxis reads the group's totals and divides the actual rect
 * accordingly. Measuring therefore comes first, and both steps must take child sizes from the same
 * place, or the shares would not add up to the rect.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutUtility.hpp"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* c, int axis, float& mn, float& pf, float& fx) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        mn = LayoutUtility::GetMinSize(c, Axis(axis));
        pf = LayoutUtility::GetPreferredSize(c, Axis(axis));
        fx = LayoutUtility::GetFlexibleSize(c, Axis(axis));
    } else {
        mn = pf = c->rect().size()[axis];
        fx = 0;
    }
    if (expand) fx = std::max(fx, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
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
            totalMin = std::max(mn + pad, totalMin);
            totalPref = std::max(pf + pad, totalPref);
            totalFlex = std::max(fx, totalFlex);
        }
    }
    // Each child added a spacing, one more than there are gaps: three children of 50 with spacing
    // 10 come to 180, and 170 remains. An empty group added none and keeps its bare padding.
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
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    if (!along) {
        float inner = size - pad;
        for (RectTransform* c : kids) {
            float mn, pf, fx;
            ChildSizes(c, axis, mn, pf, fx);
            // The minimum wins over the space available: with inner at 100, a preferred 60 stays
            // 60, a flexible child takes 100 and a minimum of 120 overflows.
            float s = control ? std::max(mn, std::min(inner, fx > 0 ? inner : pf)) : c->rect().size()[axis];
            float start = StartOffset(axis, s);
            if (control)
                SetChildAlongAxis(c, axis, start, s);
            else
                SetChildAlongAxis(c, axis, start);
        }
        return;
    }
    float totalMin = minWidth(), totalPref = preferredWidth(), totalFlex = flexibleWidth();
    if (axis == 1) {
        totalMin = minHeight();
        totalPref = preferredHeight();
        totalFlex = flexibleHeight();
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexMultiplier = 0, minMaxLerp = 0;
    if (totalFlex == 0 && totalPref < size) pos = StartOffset(axis, totalPref - pad);
    // Between the totals, children grow by the same fraction: minimum 100 and preferred 200 in a
    // size of 150 give 0.5.
    if (totalMin != totalPref) minMaxLerp = math::Clamp01((size - totalMin) / (totalPref - totalMin));
    // Surplus is shared by flexible weight: 60 spare over a total of 3 gives 20 per unit, so 40
    // for a child of weight 2.
    if (size > totalPref && totalFlex > 0) itemFlexMultiplier = (size - totalPref) / totalFlex;
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        float s = math::Lerp(mn, pf, minMaxLerp) + fx * itemFlexMultiplier;
        if (control)
            SetChildAlongAxis(c, axis, pos, s);
        else {
            s = c->rect().size()[axis];
            SetChildAlongAxis(c, axis, pos);
        }
        pos += s + spacing;
    }
}

}  // namespace engine::ui
