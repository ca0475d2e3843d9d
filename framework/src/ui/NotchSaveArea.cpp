/*
 * Anchors registered rect transforms to the screen's safe area. Init and RegisterRectTransform add
 * targets to one static state and force a Refresh, while UIController::Update calls
 * Refresh(false), which goes on only when the screen's readings have changed. Anchors are written
 * as fractions of the screen size. Reset empties the state, so panels have to be registered again
 * after it.
 */
#include "framework/ui/NotchSaveArea.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Corvane {
namespace {

struct State {
    std::vector<engine::Ref<engine::ui::RectTransform>> registeredTransforms;
    bool conformX = true;
    bool conformY = true;
    engine::Rect lastSafeArea{};
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    bool lastLandscape = false;
};

State& S() {
    static State s;
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { NotchSaveArea::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

}  // namespace

// The axis flags go into the shared state, so the last instance to run Init decides them for every
// registered transform. Panels are added to those already there.
void NotchSaveArea::Init() {
    State& s = S();
    s.conformX = conformX;
    s.conformY = conformY;
    for (auto& panel : safePanels)
        if (panel) s.registeredTransforms.push_back(panel);
    Refresh(true);
}

void NotchSaveArea::RegisterRectTransform(engine::ui::RectTransform* rectTransform) {
    if (!rectTransform) return;
    S().registeredTransforms.emplace_back(rectTransform);
    Refresh(true);
}

void NotchSaveArea::Refresh(bool force) {
    State& s = S();
    engine::Rect area = engine::Screen::safeArea();
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const bool landscape = width > height;
    const bool changed = area != s.lastSafeArea || width != s.lastScreenWidth || height != s.lastScreenHeight ||
                         landscape != s.lastLandscape;
    if (!changed && !force) return;
    // The area is stored as the screen reports it, before the axis overrides below. Storing the
    // adjusted one would make the next comparison see a change that never happened.
    s.lastSafeArea = area;
    s.lastScreenWidth = width;
    s.lastScreenHeight = height;
    s.lastLandscape = landscape;

    if (!s.conformX) {
        area.x = 0;
        area.width = float(width);
    }
    if (!s.conformY) {
        area.y = 0;
        area.height = float(height);
    }
    if (width <= 0 || height <= 0) return;

    // On a 1000 by 2000 screen, an area with y 100 and height 1800 gives anchors from 0.05 to 0.95
    // vertically.
    const engine::Vector2 anchorMin(area.x / float(width), area.y / float(height));
    const engine::Vector2 anchorMax((area.x + area.width) / float(width), (area.y + area.height) / float(height));
    if (anchorMin.x < 0 || anchorMin.y < 0 || anchorMax.x < 0 || anchorMax.y < 0) return;

    // Entries whose transform is gone must go first, as the loop below dereferences each one.
    std::erase_if(s.registeredTransforms, [](const auto& r) { return !r; });
    for (auto& r : s.registeredTransforms) r->SetAnchors(anchorMin, anchorMax);
}

void NotchSaveArea::Reset() { S() = State{}; }

}  // namespace Corvane
