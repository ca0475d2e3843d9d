#pragma once
// The state of an engine subsystem: made on first use and destroyed by its Loop::Reset hook, which runs
// after the scenes are torn down, so components taking themselves out during the teardown still reach it.
#include <memory>

#include "engine/core/Loop.hpp"

namespace engine {

template <class T>
class SubsystemState {
public:
    // `make` returns a new std::unique_ptr<T> (and registers the subsystem's loop systems, which a reset
    // also drops); it runs again on first use after each reset.
    template <class Make>
    static T& Get(Make&& make) {
        if (!Slot()) {
            static const bool hooked = (Loop::AddResetHook([] { Slot().reset(); }), true);
            (void)hooked;
            Slot() = make();
        }
        return *Slot();
    }
    // Null before first use, after a reset, and while the state is being destroyed.
    static T* Existing() { return Slot().get(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> state;
        return state;
    }
};

}  // namespace engine
