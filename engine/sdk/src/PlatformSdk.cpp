#include "engine/sdk/PlatformSdk.hpp"

#include "engine/core/Loop.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"

namespace engine {
namespace {

std::unique_ptr<PlatformSdk>& Current() {
    static std::unique_ptr<PlatformSdk> sdk;
    static bool hooked = [] {
        Loop::AddResetHook([] { Current().reset(); });
        return true;
    }();
    (void)hooked;
    return sdk;
}

}  // namespace

PlatformSdk::~PlatformSdk() = default;

PlatformSdk& PlatformSdk::Instance() {
    auto& sdk = Current();
    if (!sdk) sdk = std::make_unique<LocalPlatformSdk>();
    return *sdk;
}

void PlatformSdk::SetInstance(std::unique_ptr<PlatformSdk> sdk) { Current() = std::move(sdk); }

}  // namespace engine
