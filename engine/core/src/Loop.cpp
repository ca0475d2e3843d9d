/*
 * Runs the program frame by frame. Frame first advances the clock, then runs the input systems, as
 * many fixed steps as the accumulated time asks for, the per-frame hooks with the later phases,
 * and finally the deferred work. Systems registered with AddSystem run in their phase by ascending
 * order. The state sits in one LoopState and the shared clock, and Reset tears it down in a set
 * sequence.
 */
#include "engine/core/Loop.hpp"

#include <algorithm>
#include <vector>

#include "Clock.hpp"
#include "World.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Report.hpp"
#include "engine/core/Routines.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Templates.hpp"

namespace engine {
namespace {

struct System {
    int id;
    LoopPhase phase;
    std::string name;
    std::function<void()> fn;
    int order;
};

struct LoopState {
    LoopConfig config;
    std::vector<System> systems;
    int nextSystem = 1;
    std::function<double()> realClock;
    std::function<void(double)> pacer;
    double lastReal = -1;
    std::vector<std::function<void()>> resetHooks;
};

LoopState& L() {
    static LoopState l;
    return l;
}

void RunPhase(LoopPhase phase) {
    // Copy: a system may add or remove systems.
    std::vector<std::function<void()>> fns;
    // Because of the copy, a system removed during its phase still runs this time, and one added
    // waits for the phase's next run.
    for (auto& s : L().systems)
        if (s.phase == phase) fns.push_back(s.fn);
    for (auto& fn : fns) fn();
}

}  // namespace

void Loop::Configure(const LoopConfig& config) { L().config = config; }
const LoopConfig& Loop::config() { return L().config; }

void Loop::Frame() {
    LoopState& l = L();
    detail::TimeState& t = detail::Clock();

    // Headless, or without a real clock, each frame advances by the configured step, however long
    // it really took.
    double unscaled = l.config.frameDelta;
    if (!l.config.headless && l.realClock) {
        double now = l.realClock();
        // The first reading is treated as one configured step after an imaginary earlier one, so
        // the first frame doesn't get the clock's whole value as its duration.
        if (l.lastReal < 0) l.lastReal = now - l.config.frameDelta;
        // A clock that jumps back gives a zero-length frame, not a negative one.
        unscaled = std::max(0.0, now - l.lastReal);
        l.lastReal = now;
        t.realtime = now;
    } else {
        t.realtime += unscaled;
    }
    ++t.frameCount;
    t.unscaledDelta = unscaled;
    t.unscaledTime += unscaled;
    // The cap comes before the time scale: with a maximum of 0.1, a 2 s stall at scale 0.5 gives
    // 0.05. The unscaled values keep the full 2 s.
    t.delta = std::min(unscaled, t.maximumDelta) * double(t.timeScale);
    t.time += t.delta;

    RunPhase(LoopPhase::Input);

    // Fixed steps catch the fixed clock up with the frame clock; a stalled time scale takes none.
    t.accumulator += t.delta;
    int steps = 0;
    // Allows one step more than fit in the largest delta: 0.25 with steps of 0.125 gives 3. The
    // outer max keeps at least one step possible.
    const int maxSteps = std::max(1, int(t.maximumDelta / t.fixedDelta) + 1);
    // The small tolerance lets a step run when rounding leaves the accumulator just short of it.
    while (t.accumulator + 1e-9 >= t.fixedDelta && steps < maxSteps) {
        t.inFixed = true;
        t.fixedTime += t.fixedDelta;
        World::RunStarts();
        World::RunHook(1);
        RunPhase(LoopPhase::PhysicsStep);
        ++t.fixedSteps;
        Routines::ResumeFixed();
        t.inFixed = false;
        t.accumulator -= t.fixedDelta;
        ++steps;
    }
    // At the step limit the backlog is cut to one step at most, so a slow stretch doesn't pile up
    // work for later frames.
    if (steps == maxSteps) t.accumulator = std::min(t.accumulator, t.fixedDelta);

    // Repeated outside the steps, since a frame may take no fixed step at all.
    World::RunStarts();
    World::RunHook(0);
    Routines::ResumeFrame();
    RunPhase(LoopPhase::AfterUpdate);
    World::RunHook(2);
    RunPhase(LoopPhase::Layout);
    RunPhase(LoopPhase::Render);
    RunPhase(LoopPhase::EndOfFrame);
    // Deferred work waits until the phases are done: destroys first, then scene loads, then the
    // quit request.
    World::RunDeferredDestroys();
    SceneManager::RunLoads();
    Application::DeliverQuit();
    if (!l.config.headless && l.pacer) l.pacer(unscaled);
}

void Loop::RunFrames(int frames) {
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Frame();
}

void Loop::RunSeconds(double seconds) {
    // The margin keeps rounding in the summed frame times from costing an extra frame.
    double end = detail::Clock().unscaledTime + seconds - 1e-9;
    while (detail::Clock().unscaledTime < end && !Application::quitRequested()) Frame();
}

// The condition is tested before each frame, so nothing runs if it already holds.
void Loop::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done() && !Application::quitRequested(); ++i) Frame();
}

int Loop::AddSystem(LoopPhase phase, std::string name, std::function<void()> fn, int order) {
    LoopState& l = L();
    int id = l.nextSystem++;
    l.systems.push_back(System{id, phase, std::move(name), std::move(fn), order});
    // Sorting here lets RunPhase simply filter the list; equal orders keep their order of
    // registration.
    std::stable_sort(l.systems.begin(), l.systems.end(), [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void Loop::RemoveSystem(int id) { std::erase_if(L().systems, [&](const System& s) { return s.id == id; }); }

void Loop::SetRealClock(std::function<double()> clock) {
    L().realClock = std::move(clock);
    // Negative means no reading yet, so no interval is measured between two different clocks.
    L().lastReal = -1;
}

void Loop::SetFramePacer(std::function<void(double)> pacer) { L().pacer = std::move(pacer); }

void Loop::AddResetHook(std::function<void()> hook) { L().resetHooks.push_back(std::move(hook)); }

void Loop::Reset() {
    LoopState& l = L();
    // Objects go first, while the subsystems their OnDisable/OnDestroy talk to are still whole; then the
    // subsystems' own state.
    World::Reset();
    Routines::Reset();
    // The configuration, the reset hooks and the id counter are kept, so ids from before a reset
    // aren't given out again.
    l.systems.clear();
    for (auto& hook : l.resetHooks) hook();
    l.realClock = nullptr;
    l.pacer = nullptr;
    l.lastReal = -1;
    detail::ResetTime();
    Templates::Clear();
    Application::Reset();
    Screen::Reset();
    Report::Clear();
    Random::InitState(0);
}

}  // namespace engine
