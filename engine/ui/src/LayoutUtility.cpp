/*
 * Answers size queries for a rect by polling the layout elements on its object, and tells whether
 * an object opts out of layout. The three size getters share Query, which picks one winning value
 * by priority.
 */
#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/ILayoutIgnorer.hpp"

namespace engine::ui {
namespace {
// The highest layoutPriority wins and a tie goes to the larger value. With no usable answer, or a
// null rect, the result is 0.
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
        // A negative, NaN or infinite value counts as no answer, so a priority 1 element returning
        // -1 leaves a priority 0 element's 50 in force.
        if (!(v >= 0) || !std::isfinite(v)) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return std::max(0.0f, best);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* r, Axis a) { return Query(r, a, 0); }
// Minimum and preferred may come from different components, so the maximum keeps preferred from
// falling below minimum.
float LayoutUtility::GetPreferredSize(const RectTransform* r, Axis a) { return std::max(Query(r, a, 0), Query(r, a, 1)); }
float LayoutUtility::GetFlexibleSize(const RectTransform* r, Axis a) { return Query(r, a, 2); }
bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    for (auto& c : go->components())
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get()); i && c->isActiveAndEnabled() && i->ignoreLayout()) return true;
    return false;
}

}  // namespace engine::ui
