/*
 * Collects log lines in memory and optionally copies them to stderr and a file. Info, Warning and
 * Error go through Write, which stores the line under a mutex and then calls the listeners after
 * releasing it. The queries search the stored lines, and Address shortens a URL for display.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMaxLines = 20000;

struct LogState {
    std::mutex mutex;  // the save writer thread logs too
    std::vector<LogLine> lines;
    bool echo = false;
    FILE* file = nullptr;
    std::vector<std::pair<int, std::function<void(const LogLine&)>>> listeners;
    int nextListener = 1;
};

LogState& S() {
    static LogState s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = S();
    // The listeners are copied under the lock and called outside it. A listener can therefore log
    // or remove itself; with the lock held, either would lock the same mutex twice on one thread.
    std::vector<std::function<void(const LogLine&)>> listeners;
    LogLine line{level, std::string(text)};
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
        if (s.file) {
            std::fprintf(s.file, "%s%s\n", Prefix(level), line.text.c_str());
            // Flushing after each line keeps it from being lost in the stdio buffer if the program
            // crashes.
            std::fflush(s.file);
        }
        // At 20000 lines the oldest 5000 go at once, so the costly shift of the vector happens
        // once per 5000 lines instead of on each write.
        if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 4);
        s.lines.push_back(line);
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    for (auto& fn : listeners) fn(line);
}

void Log::SetEcho(bool toStderr) {
    std::lock_guard lock(S().mutex);
    S().echo = toStderr;
}

// An empty path closes the current file and counts as success. Otherwise the file is opened for
// appending; if that fails, file output stays off and the result is false.
bool Log::SetFile(const std::string& path) {
    std::lock_guard lock(S().mutex);
    if (S().file) std::fclose(S().file);
    S().file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || S().file != nullptr;
}

const std::vector<LogLine>& Log::Lines() { return S().lines; }

bool Log::Contains(std::string_view fragment, LogLevel level) {
    std::lock_guard lock(S().mutex);
    for (const auto& l : S().lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Takes no lock itself, because Count locks the mutex and it isn't recursive.
bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    std::lock_guard lock(S().mutex);
    int n = 0;
    for (const auto& l : S().lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    std::lock_guard lock(S().mutex);
    S().lines.clear();
}

int Log::AddListener(std::function<void(const LogLine&)> listener) {
    std::lock_guard lock(S().mutex);
    // Ids only count up, even across Reset, so an old id can't remove a later listener.
    int id = S().nextListener++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(S().mutex);
    auto& v = S().listeners;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->first == id) {
            v.erase(it);
            return;
        }
}

// Drops lines and listeners but keeps the echo setting and the open file.
void Log::Reset() {
    std::lock_guard lock(S().mutex);
    S().lines.clear();
    S().listeners.clear();
}

std::string Log::Address(std::string_view url) {
    // Cuts at the first '?' or '#'. If neither occurs, find_first_of returns npos and substr keeps
    // the whole text.
    std::string shown(url.substr(0, url.find_first_of("?#")));
    if (auto scheme = shown.find("://"); scheme != std::string::npos) {
        auto hostStart = scheme + 3;
        auto at = shown.find('@', hostStart);
        auto slash = shown.find('/', hostStart);
        // An '@' ends the user part only if it comes before the first slash; a later one belongs
        // to the path and stays. The erase covers the '@' too, leaving scheme and host.
        if (at != std::string::npos && (slash == std::string::npos || at < slash)) shown.erase(hostStart, at + 1 - hostStart);
    }
    return shown;
}

}  // namespace engine
