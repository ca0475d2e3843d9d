#pragma once
// The application as a whole: platform identity, folders, focus, quit, frame-rate and screen settings.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, LinuxEditor };

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // -1: as fast as the platform goes

    // Where the game writes its files. Created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // Where the data assets are read from (the content/ folder).
    static const std::string& contentPath();
    static void SetContentPath(const std::string& path);

    // Platform identity is a setting so that the game's Android-only branches can run here.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static bool isEditor();
    static bool isMobilePlatform();
    static bool isPlaying();

    static bool isFocused();
    // Delivers OnApplicationFocus to every live component, then raises focusChanged. No change: nothing.
    static void SetFocus(bool focused);
    static Event<bool>& focusChanged();

    // Requests the end of the run: at the end of the frame every component gets OnApplicationQuit and
    // `quitting` is raised; the loop then stops.
    static void Quit();
    static bool quitRequested();
    static Event<>& quitting();

    static void Reset();
};

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // the window (or the headless default 1280x720)
    static float dpi();
    static Rect safeArea();  // the window less the safe-area insets
    // Pixels a notch or rounded corners take from each edge (none by default; a run setting and tests).
    static void SetSafeAreaInsets(float left, float bottom, float right, float top);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static int currentRefreshRate();
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

}  // namespace engine
