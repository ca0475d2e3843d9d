// The SDKs in use: each made on first use (the local stand-in), replaceable, dropped at Loop::Reset.
#include <memory>

#include "engine/core/Loop.hpp"
#include "engine/sdk/AdvertSdk.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "engine/sdk/PlatformSdk.hpp"

namespace engine {
namespace {

// Each pair of interface and local class gets a slot of its own, held in a function static so that
// it exists whenever it is first asked for.
template <class Sdk, class Local>
struct Installed {
    static std::unique_ptr<Sdk>& Slot() {
        static std::unique_ptr<Sdk> sdk;
        // The initialiser runs once, so the hook is added on the first access only.
        static bool hooked = [] {
            Loop::AddResetHook([] { Slot().reset(); });
            return true;
        }();
        (void)hooked;
        return sdk;
    }
    static Sdk& Get() {
        auto& sdk = Slot();
        // The slot is also empty after SetInstance was given null, and then a local SDK is made
        // again.
        if (!sdk) sdk = std::make_unique<Local>();
        return *sdk;
    }
};

using InstalledPlatform = Installed<PlatformSdk, LocalPlatformSdk>;
using InstalledAdvert = Installed<AdvertSdk, LocalAdvertSdk>;

}  // namespace

PlatformSdk::~PlatformSdk() = default;
PlatformSdk& PlatformSdk::Instance() { return InstalledPlatform::Get(); }
// The SDK held until now is destroyed here, so references obtained from Instance must not be kept
// across this call.
void PlatformSdk::SetInstance(std::unique_ptr<PlatformSdk> sdk) { InstalledPlatform::Slot() = std::move(sdk); }

AdvertSdk::~AdvertSdk() = default;
AdvertSdk& AdvertSdk::Instance() { return InstalledAdvert::Get(); }
void AdvertSdk::SetInstance(std::unique_ptr<AdvertSdk> sdk) { InstalledAdvert::Slot() = std::move(sdk); }

// The pointer aims into the SDK's own overlay, so it is good only until that advert ends.
const AdvertOverlay* LocalAdvertSdk::Showing() {
    auto* local = dynamic_cast<LocalAdvertSdk*>(&AdvertSdk::Instance());
    return local && local->overlay() ? &*local->overlay() : nullptr;
}

}  // namespace engine
