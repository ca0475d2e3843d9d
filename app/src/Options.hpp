#pragma once
// The command line of `holdout`.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Options {
    bool headless = false;
    bool fixedStep = false;  // a window stepped like a headless run: a script replays exactly
    std::optional<double> seconds;
    std::optional<int> frames;
    std::string dataDir;
    std::string contentDir;
    std::optional<unsigned> seed;
    std::string logFile;
    std::string reportFile;
    std::string scriptFile;
    std::string screenshotFile;
    std::optional<std::pair<int, int>> size;  // window (or headless screen) width and height
    bool verbose = false;
};

// Nothing on success; otherwise the message to print before the usage text.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
const char* Usage();
