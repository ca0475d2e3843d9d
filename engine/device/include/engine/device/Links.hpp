#pragma once
// Opens a web link in the system's browser. Only http and https links with a host are opened; anything else
// is refused and logged. The opener program (DeviceSettings::linkOpener) gets the link as its one argument
// through an argument vector: no shell ever reads it. Headless runs log the link instead of launching.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Links {
public:
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);
    // Links accepted in this run, oldest first.
    static const std::vector<std::string>& opened();

    // Replaces how an accepted link is handed on (tests); null: the opener program, windowed runs only.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);
    // Waits for the opener processes started so far (the end of a run).
    static void WaitForLaunched();
};

}  // namespace engine
