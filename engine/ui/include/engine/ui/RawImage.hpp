#pragma once
// Shows a render target (or a plain colour) over its rect with the given UVs.
#include "engine/render/RenderTexture.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;
    Rect uvRect{0, 0, 1, 1};
    void PopulateMesh(UIMesh& mesh) const override;
};

}  // namespace engine::ui
