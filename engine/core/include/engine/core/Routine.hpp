#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   StartCoroutine(Blink());
//
// A routine stops when its owner's object is deactivated or destroyed, or by its handle.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

struct WaitForSeconds {
    float seconds;  // scaled time: stalls while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;  // checked once per frame, after Update
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine;

namespace detail {
enum class WaitKind { NextFrame, Seconds, Realtime, FixedUpdate, Until, Child };
struct WaitState {
    WaitKind kind = WaitKind::NextFrame;
    double deadline = 0;
    int64_t frame = 0;     // frame in which the routine suspended
    int64_t fixedStep = 0; // fixed step count when it suspended
    std::function<bool()> until;
    std::coroutine_handle<> child;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::WaitState wait;
        bool failed = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(WaitForSeconds w) { return Set(detail::WaitKind::Seconds, w.seconds); }
        auto await_transform(WaitForSecondsRealtime w) { return Set(detail::WaitKind::Realtime, w.seconds); }
        auto await_transform(NextFrame) { return Set(detail::WaitKind::NextFrame, 0); }
        auto await_transform(std::nullptr_t) { return Set(detail::WaitKind::NextFrame, 0); }
        auto await_transform(WaitForFixedUpdate) { return Set(detail::WaitKind::FixedUpdate, 0); }
        auto await_transform(WaitUntil w) {
            wait = {};
            wait.kind = detail::WaitKind::Until;
            wait.until = std::move(w.predicate);
            Stamp();
            return std::suspend_always{};
        }
        auto await_transform(WaitWhile w) {
            auto p = std::move(w.predicate);
            return await_transform(WaitUntil{[p] { return !p(); }});
        }
        // Awaiting another routine runs it at once, in this routine's place, and resumes here when it ends.
        std::suspend_always await_transform(Routine&& child);

    private:
        std::suspend_always Set(detail::WaitKind kind, float seconds);
        void Stamp();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies one started routine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
