#pragma once
// An ad SDK driven by hand: it records every call; the test answers initialisation when it chooses and
// raises the events itself (sdk.rewarded.Invoke("placement")). Answers run at once, inside the call.
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AdvertSdk.hpp"

namespace engine {

class ManualAdvertSdk : public AdvertSdk {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;  // the application key is left out
    };

    void Initialize(const std::string& appId, const std::string& appKey, AdvertInitListener listener) override;
    void AddAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void ShowAutoAd(const std::string& placementId) override;

    const std::vector<Call>& calls() const { return calls_; }
    int CountOf(std::string_view name) const;
    const std::string& appKey() const { return appKey_; }

    // Answers the latest Initialize; false when none waits.
    bool CompleteInit(bool success, const std::string& message = {});

private:
    std::vector<Call> calls_;
    std::string appKey_;
    AdvertInitListener listener_;
    bool waiting_ = false;
};

}  // namespace engine
