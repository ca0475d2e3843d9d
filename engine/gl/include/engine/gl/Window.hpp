#pragma once
// The game's one SDL window with its OpenGL 3.3 core context. While it is open, its events are polled
// at the start of every frame: input goes to the input devices, a close asks the application to quit,
// focus changes reach the components, and a resize sets the screen size.
#include <string>

namespace engine::gl {

struct WindowOptions {
    std::string title = "Holdout";
    int width = 1280;
    int height = 720;
    // Hidden windows serve screenshots: the context is real, nothing shows on the display.
    bool hidden = false;
    bool vsync = true;
};

class Window {
public:
    // False, with SDL's reason logged, when there is no display or no GL 3.3 context.
    static bool Open(const WindowOptions& options);
    static void Close();
    static bool isOpen();
    // Whether SDL can reach a display at all (without opening anything).
    static bool DisplayAvailable();

    // Polls every pending event now (the frame loop does this itself while the window is open).
    static void PollEvents();
    // Shows what was drawn into the window's framebuffer.
    static void Present();
    static bool isHidden();
};

}  // namespace engine::gl
