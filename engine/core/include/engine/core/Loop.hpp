#pragma once
// The frame loop. One main thread; per frame:
//   input systems -> fixed steps (FixedUpdate, physics systems, WaitForFixedUpdate routines) ->
//   Start of new components -> Update -> routines -> LateUpdate -> layout/UI systems -> render systems ->
//   deferred destroys -> scene loads -> quit handling.
// Headless runs advance time by a fixed frame delta (real time too), so they are deterministic.
#include <functional>
#include <string>

namespace engine {

enum class LoopPhase {
    Input,        // before anything else: device events, injected input
    PhysicsStep,  // inside each fixed step, after FixedUpdate: simulation and trigger callbacks
    AfterUpdate,  // after Update and routines, before LateUpdate
    Layout,       // after LateUpdate: UI layout and events
    Render,
    EndOfFrame,   // after render, before deferred destroys
};

struct LoopConfig {
    bool headless = true;
    double frameDelta = 1.0 / 60.0;  // headless: game and real time per frame
};

class Loop {
public:
    static void Configure(const LoopConfig& config);
    static const LoopConfig& config();

    // One whole frame.
    static void Frame();
    // Runs until Application::Quit or `frames` frames (or `seconds` of unscaled time) have run.
    static void RunFrames(int frames);
    static void RunSeconds(double seconds);
    static void RunUntil(const std::function<bool()>& done, int maxFrames);

    // Systems are the engine subsystems' per-frame work. Lower `order` runs first within a phase.
    static int AddSystem(LoopPhase phase, std::string name, std::function<void()> fn, int order = 0);
    static void RemoveSystem(int id);

    // Real time source for windowed runs (seconds since start); headless uses the stepped clock.
    static void SetRealClock(std::function<double()> clock);
    // Called before each frame in windowed runs to hold the target frame rate.
    static void SetFramePacer(std::function<void(double frameSeconds)> pacer);

    // Tears everything down to a fresh engine: scenes, objects, routines, time, systems, templates,
    // and every module that registered a reset hook. For tests and for the end of a run.
    static void Reset();
    static void AddResetHook(std::function<void()> hook);
};

}  // namespace engine
