#pragma once
// A UI graphic that draws nothing: an invisible target for pointer hits (a full-screen blocker, a
// larger touch area for a small icon).
#include "engine/ui/Graphic.hpp"

namespace Corvane {

class RaycastGraphics : public engine::ui::Graphic {
public:
    void PopulateMesh(engine::ui::UIMesh& mesh) const override { mesh.Clear(); }
};

}  // namespace Corvane
