#pragma once
// Draws what one camera sees into the bound target: its clear (sky, colour, depth or nothing), the lit
// renderers of the layers it sees (opaque first, highlighted ones with their outline, then transparent
// ones far to near), world canvases, particles and trails, then its camera canvases.
#include "Context.hpp"
#include "UiPass.hpp"
#include "engine/render/Camera.hpp"

namespace engine::gl::detail {

class WorldPass {
public:
    WorldPass(Context& ctx, UiPass& ui) : ctx_(ctx), ui_(ui) {}
    // `targetSize` is the bound target's size in pixels.
    void Draw(const Camera& camera, Vector2 targetSize);

private:
    void Clear(const Camera& camera, const View& view);
    void SetLights(const Camera& camera);
    void DrawRenderers(const Camera& camera, const View& view);
    void DrawEffects(const Camera& camera, const View& view);
    Context& ctx_;
    UiPass& ui_;
};

}  // namespace engine::gl::detail
