/*
 * Records advert calls without acting on them and leaves the end of initialisation to its driver:
 * Initialize stores the listener, and CompleteInit later reports success or failure to it.
 */
#include "engine/sdk/ManualAdvertSdk.hpp"

namespace engine {

void ManualAdvertSdk::Initialize(const std::string& appId, const std::string& appKey, AdvertInitListener listener) {
    // The record holds the app id only; the key is kept apart in appKey_.
    calls_.push_back({"Initialize", {appId}});
    appKey_ = appKey;
    listener_ = std::move(listener);
    waiting_ = true;
}

void ManualAdvertSdk::AddAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    calls_.push_back({"AddAutoLoadPlacements", placementIds});
}

void ManualAdvertSdk::RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    calls_.push_back({"RemoveAutoLoadPlacements", placementIds});
}

void ManualAdvertSdk::ShowAutoAd(const std::string& placementId) { calls_.push_back({"ShowAutoAd", {placementId}}); }

int ManualAdvertSdk::CountOf(std::string_view name) const {
    int n = 0;
    for (const Call& c : calls_) n += c.name == name;
    return n;
}

bool ManualAdvertSdk::CompleteInit(bool success, const std::string& message) {
    if (!waiting_) return false;
    waiting_ = false;
    // Works on a copy, with waiting_ already cleared, so a handler may call Initialize again: its
    // new listener and waiting state are not overwritten afterwards.
    AdvertInitListener listener = listener_;
    if (success && listener.success) listener.success();
    if (!success && listener.failure) listener.failure(message);
    return true;
}

}  // namespace engine
