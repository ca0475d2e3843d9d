#include "engine/core/Loop.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Clock.hpp"
#include "World.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Report.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {

struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0;
    double delta = 0, unscaledDelta = 0;
    double fixedDelta = 0.02, fixedTime = 0, accumulator = 0;
    double levelLoadTime = 0;
    double maximumDelta = 1.0 / 3.0;
    float timeScale = 1.0f;
    int frameCount = 0;
    int64_t fixedSteps = 0;
    bool inFixed = false;
};

TimeState& T() {
    static TimeState t;
    return t;
}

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
    for (auto& s : L().systems)
        if (s.phase == phase) fns.push_back(s.fn);
    for (auto& fn : fns) fn();
}

struct AppState {
    int targetFrameRate = -1;
    std::string persistentDataPath;
    std::string contentPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool focused = true;
    bool quitRequested = false;
    bool quitDelivered = false;
    Event<bool> focusChanged;
    Event<> quitting;
    int width = 1280, height = 720;
    int sleepTimeout = Screen::SystemSetting;
    Vector4 safeInsets{0.0f};  // left, bottom, right, top
};

AppState& A() {
    static AppState a;
    return a;
}

}  // namespace

// ---------------------------------------------------------------- Time

float Time::deltaTime() { return float(T().inFixed ? T().fixedDelta : T().delta); }
float Time::unscaledDeltaTime() { return float(T().inFixed ? T().fixedDelta : T().unscaledDelta); }
float Time::time() { return float(T().inFixed ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixed ? T().fixedTime : T().time; }
float Time::unscaledTime() { return float(T().unscaledTime); }
float Time::fixedDeltaTime() { return float(T().fixedDelta); }
void Time::SetFixedDeltaTime(float s) { T().fixedDelta = std::max(0.0001, double(s)); }
float Time::fixedUnscaledDeltaTime() { return float(T().fixedDelta); }
float Time::fixedTime() { return float(T().fixedTime); }
float Time::realtimeSinceStartup() { return float(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
int Time::frameCount() { return T().frameCount; }
float Time::timeSinceLevelLoad() { return float(timeAsDouble() - T().levelLoadTime); }
float Time::maximumDeltaTime() { return float(T().maximumDelta); }
void Time::SetMaximumDeltaTime(float s) { T().maximumDelta = std::max(0.001, double(s)); }
bool Time::inFixedTimeStep() { return T().inFixed; }
int64_t Time::fixedStepCount() { return T().fixedSteps; }

namespace detail {
void SetLevelLoadNow() { T().levelLoadTime = T().time; }
void ResetTime() { T() = TimeState{}; }
}  // namespace detail

// ---------------------------------------------------------------- Loop

void Loop::Configure(const LoopConfig& config) { L().config = config; }
const LoopConfig& Loop::config() { return L().config; }

void Loop::Frame() {
    LoopState& l = L();
    TimeState& t = T();

    double unscaled = l.config.frameDelta;
    if (!l.config.headless && l.realClock) {
        double now = l.realClock();
        if (l.lastReal < 0) l.lastReal = now - l.config.frameDelta;
        unscaled = std::max(0.0, now - l.lastReal);
        l.lastReal = now;
        t.realtime = now;
    } else {
        t.realtime += unscaled;
    }
    ++t.frameCount;
    t.unscaledDelta = unscaled;
    t.unscaledTime += unscaled;
    t.delta = std::min(unscaled, t.maximumDelta) * double(t.timeScale);
    t.time += t.delta;

    RunPhase(LoopPhase::Input);

    // Fixed steps catch the fixed clock up with the frame clock; a stalled time scale takes none.
    t.accumulator += t.delta;
    int steps = 0;
    const int maxSteps = std::max(1, int(t.maximumDelta / t.fixedDelta) + 1);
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
    if (steps == maxSteps) t.accumulator = std::min(t.accumulator, t.fixedDelta);

    World::RunStarts();
    World::RunHook(0);
    Routines::ResumeFrame();
    RunPhase(LoopPhase::AfterUpdate);
    World::RunHook(2);
    RunPhase(LoopPhase::Layout);
    RunPhase(LoopPhase::Render);
    RunPhase(LoopPhase::EndOfFrame);
    World::RunDeferredDestroys();
    World::RunSceneLoads();

    AppState& a = A();
    if (a.quitRequested && !a.quitDelivered) {
        a.quitDelivered = true;
        World::DeliverQuit();
        a.quitting.Invoke();
    }
    if (!l.config.headless && l.pacer) l.pacer(unscaled);
}

void Loop::RunFrames(int frames) {
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Frame();
}

void Loop::RunSeconds(double seconds) {
    double end = T().unscaledTime + seconds - 1e-9;
    while (T().unscaledTime < end && !Application::quitRequested()) Frame();
}

void Loop::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done() && !Application::quitRequested(); ++i) Frame();
}

int Loop::AddSystem(LoopPhase phase, std::string name, std::function<void()> fn, int order) {
    LoopState& l = L();
    int id = l.nextSystem++;
    l.systems.push_back(System{id, phase, std::move(name), std::move(fn), order});
    std::stable_sort(l.systems.begin(), l.systems.end(), [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void Loop::RemoveSystem(int id) { std::erase_if(L().systems, [&](const System& s) { return s.id == id; }); }

void Loop::SetRealClock(std::function<double()> clock) {
    L().realClock = std::move(clock);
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
    l.systems.clear();
    for (auto& hook : l.resetHooks) hook();
    l.realClock = nullptr;
    l.pacer = nullptr;
    l.lastReal = -1;
    detail::ResetTime();
    Templates::Clear();
    Application::Reset();
    Report::Clear();
    Random::InitState(0);
}

// ---------------------------------------------------------------- Application and Screen

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }

const std::string& Application::persistentDataPath() {
    AppState& a = A();
    if (a.persistentDataPath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            a.persistentDataPath = std::string(xdg) + "/holdout";
        else if (home && *home)
            a.persistentDataPath = std::string(home) + "/.local/share/holdout";
        else
            a.persistentDataPath = "./holdout-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(a.persistentDataPath, ec);
    return a.persistentDataPath;
}
void Application::SetPersistentDataPath(const std::string& path) { A().persistentDataPath = path; }

const std::string& Application::contentPath() {
    AppState& a = A();
    if (a.contentPath.empty()) a.contentPath = std::string(HOLDOUT_SOURCE_DIR) + "/content";
    return a.contentPath;
}
void Application::SetContentPath(const std::string& path) { A().contentPath = path; }

RuntimePlatform Application::platform() { return A().platform; }
void Application::SetPlatform(RuntimePlatform p) { A().platform = p; }
bool Application::isEditor() { return A().platform == RuntimePlatform::LinuxEditor; }
bool Application::isMobilePlatform() { return A().platform == RuntimePlatform::Android; }
bool Application::isPlaying() { return true; }

bool Application::isFocused() { return A().focused; }
void Application::SetFocus(bool focused) {
    if (A().focused == focused) return;
    A().focused = focused;
    World::DeliverFocus(focused);
    A().focusChanged.Invoke(focused);
}
Event<bool>& Application::focusChanged() { return A().focusChanged; }

void Application::Quit() { A().quitRequested = true; }
bool Application::quitRequested() { return A().quitRequested; }
Event<>& Application::quitting() { return A().quitting; }

void Application::Reset() {
    AppState& a = A();
    std::string pdp = a.persistentDataPath, content = a.contentPath;
    a.focusChanged.Clear();
    a.quitting.Clear();
    a.targetFrameRate = -1;
    a.platform = RuntimePlatform::LinuxPlayer;
    a.focused = true;
    a.quitRequested = false;
    a.quitDelivered = false;
    a.sleepTimeout = Screen::SystemSetting;
    a.safeInsets = Vector4(0.0f);
    a.persistentDataPath = pdp;  // folders are the run's settings, not state
    a.contentPath = content;
}

int Screen::width() { return A().width; }
int Screen::height() { return A().height; }
void Screen::SetSize(int width, int height) {
    A().width = std::max(1, width);
    A().height = std::max(1, height);
}
float Screen::dpi() { return 96.0f; }
Rect Screen::safeArea() {
    const AppState& a = A();
    const Vector4& in = a.safeInsets;
    return Rect{in.x, in.y, std::max(0.0f, float(a.width) - in.x - in.z),
                std::max(0.0f, float(a.height) - in.y - in.w)};
}
void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    A().safeInsets =
        Vector4(std::max(0.0f, left), std::max(0.0f, bottom), std::max(0.0f, right), std::max(0.0f, top));
}
int Screen::sleepTimeout() { return A().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { A().sleepTimeout = value; }
int Screen::currentRefreshRate() { return 60; }

}  // namespace engine
