#include "engine/device/NativeToast.hpp"

#include <deque>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/ScreenLayer.hpp"

namespace engine {
namespace {

struct Posted {
    std::string text;
    float seconds;
};

struct ToastState {
    std::deque<Posted> queue;
    std::optional<NativeToastLine> showing;
    Ref<GameObject> drawn;  // the line on screen, over the game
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

// A dark rounded strip near the bottom, as the phone draws it; presses go through to the game.
GameObject* Draw(const std::string& text) {
    GameObject* root = ui::ScreenLayer::Create("[NATIVE TOAST]", 20, false);
    ui::ScreenLayer::AddStrip(root->transform(), text, 38.0f, {0.15f, 0.2f}, {0.85f, 0.245f},
                              Color(0.2f, 0.2f, 0.2f, 0.9f));
    return root;
}

// The device's UI thread: one line at a time, the next when the current one has gone.
void Tick() {
    ToastState& s = S();
    const float now = Time::realtimeSinceStartup();
    if (s.showing && now >= s.showing->until) {
        s.showing.reset();
        if (s.drawn) Destroy(s.drawn.get());
        s.drawn.reset();
    }
    if (s.showing || s.queue.empty()) return;
    Posted next = std::move(s.queue.front());
    s.queue.pop_front();
    s.showing = NativeToastLine{std::move(next.text), now, now + next.seconds};
    Log::Info("[Native Toast] " + s.showing->text);
    s.drawn = Draw(s.showing->text);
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
