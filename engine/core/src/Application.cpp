/*
 * Holds the application-wide settings, focus and quit state in one static AppState, reached
 * through A(). Focus changes are passed on at once, first to World and then to the event's
 * subscribers. Quitting takes two steps: Quit records the request, and DeliverQuit later announces
 * it, once until the next Reset.
 */
#include "engine/core/Application.hpp"

#include <cstdlib>
#include <filesystem>

#include "World.hpp"

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = -1;
    std::string persistentDataPath;
    std::string contentPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool focused = true;
    bool quitRequested = false;
    bool quitDelivered = false;
    std::vector<std::string> exitFailures;
    Event<bool> focusChanged;
    Event<> quitting;
};

// Built on first call, so static initialisers in other files can use it in any order.
AppState& A() {
    static AppState a;
    return a;
}

}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }

// The default is worked out on first read and then kept, so later changes to the environment have
// no effect. Setting an empty path brings the default back on the next read.
const std::string& Application::persistentDataPath() {
    AppState& a = A();
    if (a.persistentDataPath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable that is set but empty counts as unset.
        if (xdg && *xdg)
            a.persistentDataPath = std::string(xdg) + "/holdout";
        else if (home && *home)
            a.persistentDataPath = std::string(home) + "/.local/share/holdout";
        else
            a.persistentDataPath = "./holdout-data";
    }
    // Runs on every call, so a folder set by the caller is created too. A failure lands in ec and
    // is dropped; the path is returned either way.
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
// A repeated value is ignored. The new state is stored before anyone is told, so handlers that
// read isFocused() see it.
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

void Application::ReportExitFailure(std::string message) { A().exitFailures.push_back(std::move(message)); }
const std::vector<std::string>& Application::exitFailures() { return A().exitFailures; }

void Application::DeliverQuit() {
    AppState& a = A();
    if (!a.quitRequested || a.quitDelivered) return;
    // Set before the calls below, so a handler that ends up here again does not deliver twice.
    a.quitDelivered = true;
    World::DeliverQuit();
    a.quitting.Invoke();
}

// Subscribers are dropped and focus is set directly, so a reset raises no focus or quit events.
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
    a.exitFailures.clear();
    a.persistentDataPath = pdp;  // folders are the run's settings, not state
    a.contentPath = content;
}

}  // namespace engine
