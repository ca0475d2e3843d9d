#include "engine/device/NativeToast.hpp"

#include <deque>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {

struct Posted {
    std::string text;
    float seconds;
};

struct ToastState {
    std::deque<Posted> queue;
    std::optional<NativeToastLine> showing;
    bool installed = false;
};

ToastState& S() {
    static ToastState s;
    static bool hooked = [] {
        Loop::AddResetHook([] { S() = ToastState{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

// The device's UI thread: one line at a time, the next when the current one has gone.
void Tick() {
    ToastState& s = S();
    const float now = Time::realtimeSinceStartup();
    if (s.showing && now >= s.showing->until) s.showing.reset();
    if (s.showing || s.queue.empty()) return;
    Posted next = std::move(s.queue.front());
    s.queue.pop_front();
    s.showing = NativeToastLine{std::move(next.text), now, now + next.seconds};
    Log::Info("[Native Toast] " + s.showing->text);
}

}  // namespace

void NativeToast::Show(std::string text, Length length) {
    ToastState& s = S();
    if (!s.installed) {
        s.installed = true;
        Loop::AddSystem(LoopPhase::Input, "native toast", Tick);
    }
    s.queue.push_back(Posted{std::move(text), length == Length::Long ? kLongSeconds : kShortSeconds});
}

const NativeToastLine* NativeToast::showing() {
    auto& s = S().showing;
    return s ? &*s : nullptr;
}

int NativeToast::queued() { return int(S().queue.size()); }

}  // namespace engine
