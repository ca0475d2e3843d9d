#pragma once
// Draws canvases: every graphic of a canvas tree in hierarchy order (later siblings on top), clipped by
// the RectMask2Ds above it, through one streamed vertex buffer that is flushed whenever the texture
// changes.
#include <vector>

#include "Context.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace engine::gl::detail {

class UiPass {
public:
    explicit UiPass(Context& ctx) : ctx_(ctx) {}
    // The screen-space overlay canvases (and camera canvases without a camera), by sorting order.
    void DrawOverlay(int width, int height);
    // The canvases a camera shows: its screen-space camera canvases, or the world canvases it sees.
    void DrawForCamera(const Camera& camera, const View& view, bool worldCanvases);

private:
    struct Vertex {
        Vector3 world;
        Vector2 uv;
        Color color;
    };
    void DrawTrees(std::vector<ui::Canvas*> roots, const View& view);
    void Walk(GameObject* go, const ui::Canvas* root);
    void Emit(const ui::Graphic& g);
    void EmitText(const ui::Text& t, const Matrix4x4& m);
    void EmitMesh(const ui::UIMesh& mesh, const Matrix4x4& m, int mode, GLuint texture, const AtlasSlot* slot);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void SetState(int mode, GLuint texture);
    void Flush();
    float PixelsPerUnit(const Matrix4x4& m) const;

    Context& ctx_;
    View view_;
    std::vector<const ui::RectTransform*> masks_;
    std::vector<float> floats_;
    int mode_ = 0;
    GLuint texture_ = 0;
};

// Draw roots of the enabled canvases: root canvases and nested ones that sort on their own.
std::vector<ui::Canvas*> DrawRoots();

}  // namespace engine::gl::detail
