#pragma once
// One log sink for the whole program: lines go to stderr and/or a file, and tests read them back.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Where lines go besides the in-memory record. Both off by default (tests stay quiet).
    static void SetEcho(bool toStderr);
    static bool SetFile(const std::string& path);

    // The in-memory record: every line since the last Clear (bounded, oldest dropped first).
    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view fragment, LogLevel level);
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static void Clear();

    // An extra listener (the on-screen system line uses it). Returns an id for RemoveListener.
    static int AddListener(std::function<void(const LogLine&)> listener);
    static void RemoveListener(int id);

    static void Reset();

    // What a log line may show of a web address: scheme, host and path. Credentials, the query and
    // the fragment can carry tokens and personal data, and are left out.
    static std::string Address(std::string_view url);
};

}  // namespace engine
