#pragma once
// Small helpers for canvases.
#include "engine/ui/CanvasScaler.hpp"

namespace Corvane {

class UIUtils {
public:
    // Portrait layouts: match the height on screens wider than 9:16, else the width. Null: nothing.
    static void MatchSize(engine::ui::CanvasScaler* canvasScaler);
};

}  // namespace Corvane
