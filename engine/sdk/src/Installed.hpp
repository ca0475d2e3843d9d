#pragma once
// The SDK in use of one kind: made on first use (the local stand-in), replaceable, dropped at Loop::Reset.
#include <memory>

#include "engine/core/Loop.hpp"

namespace engine::detail {

template <class Sdk, class Local>
struct Installed {
    static std::unique_ptr<Sdk>& Slot() {
        static std::unique_ptr<Sdk> sdk;
        static bool hooked = [] {
            Loop::AddResetHook([] { Slot().reset(); });
            return true;
        }();
        (void)hooked;
        return sdk;
    }
    static Sdk& Get() {
        auto& sdk = Slot();
        if (!sdk) sdk = std::make_unique<Local>();
        return *sdk;
    }
};

}  // namespace engine::detail
