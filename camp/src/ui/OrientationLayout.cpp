/*
 * Gives each added rectangle one of two placements, depending on whether the screen is at least as
 * wide as tall; a square counts as wide. LateUpdate compares the orientation with applied_ and
 * places the entries again only when it flips, so other changes to a rectangle last until then.
 */
#include "camp/ui/OrientationLayout.hpp"

#include "engine/core/Screen.hpp"

bool OrientationLayout::IsWide() { return engine::Screen::width() >= engine::Screen::height(); }

void OrientationLayout::Add(engine::ui::RectTransform* rect, const Placement& wide, const Placement& tall) {
    entries.push_back({rect, wide, tall});
    Apply(IsWide());  // placed before the first layout pass
}

void OrientationLayout::Start() { Apply(IsWide()); }

void OrientationLayout::LateUpdate() {
    const bool wide = IsWide();
    if (int(wide) != applied_) Apply(wide);
}

void OrientationLayout::Apply(bool wide) {
    applied_ = int(wide);
    for (const Entry& entry : entries) {
        engine::ui::RectTransform* rect = entry.rect.get();
        if (!rect) continue;
        const Placement& p = wide ? entry.wide : entry.tall;
        rect->SetAnchors(p.anchorMin, p.anchorMax);
        rect->SetPivot(p.pivot);
        rect->SetSizeDelta(p.sizeDelta);
        rect->SetAnchoredPosition(p.anchoredPosition);
    }
}
