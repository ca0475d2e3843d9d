/*
 * Checks a link, records it, then hands it on by one of three routes: the installed launcher, a
 * log line in headless runs, or a child process running the configured opener. Started children
 * stay listed in the shared state until Reap, run at the end of a frame, or the blocking
 * WaitForLaunched collects them. The loop's reset hook waits for them and then clears the state.
 */
#include "engine/device/Links.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/device/DeviceSettings.hpp"

extern char** environ;

namespace engine {
namespace {

constexpr size_t kMaxLength = 4096;

struct LinkState {
    std::vector<std::string> opened;
    std::vector<pid_t> children;
    Links::Launcher launcher;
    // Cleared by the reset too, so the next Spawn registers Reap again.
    bool installed = false;
};

LinkState& S() {
    static LinkState s;
    static bool hooked = [] {
        Loop::AddResetHook([] {
            // Must come first: the assignment below drops the pid list, and with it the means to
            // collect those children.
            Links::WaitForLaunched();
            S() = LinkState{};
        });
        return true;
    }();
    (void)hooked;
    return s;
}

// The reason a link is refused, or empty.
std::string Refusal(const std::string& url) {
    if (url.size() > kMaxLength) return "too long";
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "spaces or control characters";
    const auto colon = url.find("://");
    if (colon == std::string::npos) return "not an http or https link";
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return "not an http or https link";
    const std::string rest = url.substr(colon + 3);
    const auto hostEnd = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, hostEnd);
    // Drops user info up to the last '@', so the host test sees only what follows: "user@:80"
    // leaves ":80" and is refused.
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (authority.empty() || authority.front() == ':') return "no host";
    return {};
}

// For the log: scheme, host and path of the link (a query can carry tokens), anything unprintable
// shown as \xNN.
std::string ForLog(const std::string& link) {
    const std::string url = Log::Address(link);
    std::string out;
    for (unsigned char c : url.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return url.size() > 200 ? out + "..." : out;
}

void Reap() {
    // With WNOHANG, 0 means still running; the pid (collected) and -1 (nothing to wait for) both
    // drop the entry.
    std::erase_if(S().children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool Spawn(const std::vector<std::string>& argv) {
    LinkState& s = S();
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp needs a null-terminated array. The pointers borrow argv's strings, which
    // outlive the call.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ); err != 0) {
        Log::Error("[Links] cannot start " + argv[0] + ": " + std::strerror(err));
        return false;
    }
    s.children.push_back(pid);
    if (!s.installed) {
        s.installed = true;
        Loop::AddSystem(LoopPhase::EndOfFrame, "link openers", Reap);
    }
    return true;
}

}  // namespace

bool Links::IsOpenable(const std::string& url) { return Refusal(url).empty(); }

bool Links::Open(const std::string& url) {
    LinkState& s = S();
    if (std::string why = Refusal(url); !why.empty()) {
        Log::Warning("[Links] refused to open \"" + ForLog(url) + "\": " + why);
        return false;
    }
    // Recorded before any launch, so a link whose opener fails to start is listed too.
    s.opened.push_back(url);
    const std::vector<std::string> argv{DeviceSettings::Current().linkOpener, url};
    // Comes ahead of the headless test, so a launcher gets its links in headless runs as well.
    if (s.launcher) return s.launcher(argv);
    if (Loop::config().headless) {
        Log::Info("[Links] headless run, not opening " + ForLog(url));
        return true;
    }
    return Spawn(argv);
}

const std::vector<std::string>& Links::opened() { return S().opened; }

void Links::SetLauncher(Launcher launcher) { S().launcher = std::move(launcher); }

void Links::WaitForLaunched() {
    for (pid_t pid : S().children) waitpid(pid, nullptr, 0);
    S().children.clear();
}

}  // namespace engine
