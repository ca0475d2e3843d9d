#pragma once
// The GL renderer. Once started (on the window's context) it draws every frame, in the Render phase:
// the cameras that draw into render textures, then the others, each in depth order, then the overlay
// canvases by sorting order. The picture is kept in an off-screen target of the screen's size, shown in
// the window and read back for screenshots. It also installs the font's real metrics as the UI's text
// measure, so layout matches what is drawn.
#include <string>
#include <vector>

#include "engine/gl/SpriteRaster.hpp"

namespace engine::gl {

struct GraphicsOptions {
    // Fonts to try in order; empty: the render settings' list.
    std::vector<std::string> fontPaths;
};

class Graphics {
public:
    // Needs a current GL 3.3 context (Window::Open). False (logged) when the shaders do not build.
    static bool Start(const GraphicsOptions& options = {});
    // Releases the GL objects and puts the fixed text metric back.
    static void Stop();
    static bool isStarted();
    // Whether text can be drawn (a font was found).
    static bool hasFont();

    // Draws one frame now (the Render phase calls this) and shows it in a visible window.
    static void RenderFrame();
    static int framesDrawn();
    // Draw calls of the last frame drawn (world, UI and overlay passes, render textures included).
    static int drawCallsLastFrame();
    // The last frame's picture, rows from the bottom.
    static RgbaImage ReadPixels();
    static bool SaveScreenshot(const std::string& path);
};

}  // namespace engine::gl
