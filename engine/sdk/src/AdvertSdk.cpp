#include "engine/sdk/AdvertSdk.hpp"

#include "engine/core/Loop.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"

namespace engine {
namespace {

std::unique_ptr<AdvertSdk>& Current() {
    static std::unique_ptr<AdvertSdk> sdk;
    static bool hooked = [] {
        Loop::AddResetHook([] { Current().reset(); });
        return true;
    }();
    (void)hooked;
    return sdk;
}

}  // namespace

AdvertSdk::~AdvertSdk() = default;

AdvertSdk& AdvertSdk::Instance() {
    auto& sdk = Current();
    if (!sdk) sdk = std::make_unique<LocalAdvertSdk>();
    return *sdk;
}

void AdvertSdk::SetInstance(std::unique_ptr<AdvertSdk> sdk) { Current() = std::move(sdk); }

const AdvertOverlay* LocalAdvertSdk::Showing() {
    auto* local = dynamic_cast<LocalAdvertSdk*>(&Instance());
    return local && local->overlay() ? &*local->overlay() : nullptr;
}

}  // namespace engine
