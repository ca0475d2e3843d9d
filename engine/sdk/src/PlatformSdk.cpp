/*
 * Gives access to one shared platform SDK; SetInstance moves a new one into its slot, so
 * references taken from Instance earlier should not be kept.
 */
#include "engine/sdk/PlatformSdk.hpp"

#include "Installed.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"

namespace engine {
namespace {
using InstalledPlatform = detail::Installed<PlatformSdk, LocalPlatformSdk>;
}  // namespace

PlatformSdk::~PlatformSdk() = default;
PlatformSdk& PlatformSdk::Instance() { return InstalledPlatform::Get(); }
void PlatformSdk::SetInstance(std::unique_ptr<PlatformSdk> sdk) { InstalledPlatform::Slot() = std::move(sdk); }

}  // namespace engine
