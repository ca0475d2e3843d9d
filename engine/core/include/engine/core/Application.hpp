#pragma once
// The application as a whole: platform identity, folders, focus, quit and frame-rate settings.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"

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

    // Failures at the end of the run that the player must hear of beyond the log (the last save did not
    // reach the disk): the program says each on stderr and exits with an error.
    static void ReportExitFailure(std::string message);
    static const std::vector<std::string>& exitFailures();

    static void Reset();

private:
    friend class Loop;
    // At the end of the first frame after Quit: OnApplicationQuit to every component, then `quitting`.
    static void DeliverQuit();
};

}  // namespace engine
