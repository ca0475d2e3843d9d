/*
 * Draws uvRect stretched over the object's rect as one quad in drawColor().
 */
#include "engine/ui/RawImage.hpp"

namespace engine::ui {

void RawImage::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    mesh.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max(), drawColor());
}

}  // namespace engine::ui
