#pragma once
// Turns the window's SDL events into input events. The window code calls this for every event it
// polls; it opens game controllers as they are attached.
union SDL_Event;

namespace engine {

class SdlInput {
public:
    // True when the event was an input event (and has been posted to Input).
    static bool Translate(const SDL_Event& event);
    // Forgets finger ids and opened controllers (the window closes).
    static void Reset();
};

}  // namespace engine
