/*
 * Gives access to the advert SDK through one slot: Instance fills it when empty, and SetInstance
 * destroys the SDK it replaces.
 */
#include "engine/sdk/AdvertSdk.hpp"

#include "Installed.hpp"
#include "engine/sdk/LocalAdvertSdk.hpp"

namespace engine {
namespace {
using InstalledAdvert = detail::Installed<AdvertSdk, LocalAdvertSdk>;
}  // namespace

AdvertSdk::~AdvertSdk() = default;
AdvertSdk& AdvertSdk::Instance() { return InstalledAdvert::Get(); }
void AdvertSdk::SetInstance(std::unique_ptr<AdvertSdk> sdk) { InstalledAdvert::Slot() = std::move(sdk); }

}  // namespace engine
