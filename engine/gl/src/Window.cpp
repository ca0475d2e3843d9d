/*
 * Owns the single SDL window and its OpenGL context, and links them to the engine. Open starts the
 * SDL subsystems, creates both, sets the screen size and installs a loop system that calls
 * PollEvents in the input phase. Events then go to the application, the screen size or the input
 * translator. Close undoes this in reverse, and the state shared by these functions sits in one
 * static struct.
 */
#include "engine/gl/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/SdlInput.hpp"

namespace engine::gl {
namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool hidden = false;
    int system = 0;
    bool hooked = false;
};

// Built on first use, so it does not depend on the order in which static objects are set up.
WindowState& W() {
    static WindowState w;
    return w;
}

void SyncScreenSize() {
    int w = 0, h = 0;
    // Reads the size in pixels, which on high-density displays can exceed the window's size in
    // screen units.
    SDL_GL_GetDrawableSize(W().window, &w, &h);
    // A zero size, as a minimised window may report, is ignored, so the screen keeps its last
    // usable size.
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
}

// Before the input system applies the queue (order 0).
void InstallPump() {
    WindowState& w = W();
    if (!w.hooked) {
        // Hooks are never removed, so this flag stays set through Close and a second Open does not
        // add another.
        w.hooked = true;
        // The engine's systems are cleared on reset; an open window keeps pumping.
        Loop::AddResetHook([] {
            // The old id means nothing after a reset; zeroing it lets InstallPump add the system
            // again.
            W().system = 0;
            if (Window::isOpen()) InstallPump();
        });
    }
    if (!w.system) w.system = Loop::AddSystem(LoopPhase::Input, "window events", [] { Window::PollEvents(); }, -100);
}

// SDL falls back to drivers that draw into memory when no display answers; they serve hidden windows
// (screenshots) but show the player nothing.
bool ShowsOnAScreen() {
    const char* d = SDL_GetCurrentVideoDriver();
    // The driver name is null while video is not initialised, which counts as no screen.
    std::string name = d ? d : "";
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

}  // namespace

bool Window::DisplayAvailable() {
    if (W().window) return !W().hidden || ShowsOnAScreen();
    // SDL counts subsystem starts, so the quit below undoes just this one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool ok = ShowsOnAScreen() && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

bool Window::Open(const WindowOptions& o) {
    WindowState& w = W();
    // A second Open succeeds without reading its options; Close first to change them.
    if (w.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("Window: no display: ") + SDL_GetError());
        return false;
    }
    if (!o.hidden && !ShowsOnAScreen()) {
        Log::Error(std::string("Window: no display to show a window on (video driver ") +
                   (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ")");
        // From here on each failure gives back what was already acquired, leaving the state as if
        // Open had not run.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    // These attributes must be set before the window is created, as SDL picks its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                                std::max(1, o.height), flags);
    if (!w.window) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    w.context = SDL_GL_CreateContext(w.window);
    if (!w.context) {
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    SDL_GL_MakeCurrent(w.window, w.context);
    Log::Info(std::string("Window: ") + std::to_string(o.width) + "x" + std::to_string(o.height) + " on " +
              SDL_GetCurrentVideoDriver() + (o.hidden ? ", hidden" : ""));
    // Needs the current context. A hidden window is never swapped, so it does not ask for vsync.
    SDL_GL_SetSwapInterval(o.vsync && !o.hidden ? 1 : 0);
    w.hidden = o.hidden;
    // A hidden window takes the requested size, at least 1x1, and PollEvents ignores its resizes;
    // a visible one takes what the system really gave it.
    if (o.hidden)
        Screen::SetSize(std::max(1, o.width), std::max(1, o.height));
    else
        SyncScreenSize();
    InstallPump();
    return true;
}

void Window::Close() {
    WindowState& w = W();
    if (!w.window) return;
    // Removed first so the loop no longer polls for a window that is going away.
    if (w.system) Loop::RemoveSystem(w.system);
    w.system = 0;
    SdlInput::Reset();
    // The context goes before the window it was made for, and the subsystems last.
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    w.context = nullptr;
    w.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool Window::isOpen() { return W().window != nullptr; }
bool Window::isHidden() { return W().hidden; }

void Window::PollEvents() {
    if (!W().window) return;
    SDL_Event e;
    // Drains the whole queue, so the systems that run later in the input phase see this frame's
    // events.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !W().hidden) SyncScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
                break;
            // Other event types, such as keys and mouse, are left to the input system.
            default: SdlInput::Translate(e); break;
        }
    }
}

void Window::Present() {
    // A hidden window has nothing to show, so its buffers are not swapped.
    if (W().window && !W().hidden) SDL_GL_SwapWindow(W().window);
}

}  // namespace engine::gl
