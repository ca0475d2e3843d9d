#pragma once
// Finds the graphics of its canvas under a screen point: active, enabled, raycast targets, inside their
// rect and every mask above them, passing their own hit test, not under a canvas group that stops hits.
// A nested canvas needs its own raycaster.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

class Canvas;

class GraphicRaycaster : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    // Appends this canvas's hits (any order; the event system sorts).
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) const;
};

}  // namespace engine::ui
