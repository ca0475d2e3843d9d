#pragma once
// The ad SDK played locally: showing an advert puts up a screen over the game for `advertSeconds` of real
// time (a countdown and a close button; it takes every press, so nothing beneath reacts), then rewards, or
// ends without a reward, or fails to play, as the settings asset says; a short notice tells which.
// Closing it early ends it without a reward. Initialisation and loading succeed or fail the same way.
//
//   { "type": "LocalAdvertSdk", "name": "LocalAdvertSdk", "outcome": "Reward", "advertSeconds": 2.5 }
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/AdvertSdk.hpp"
#include "engine/sdk/LocalAdvertSettings.hpp"

namespace engine {

namespace detail {
struct LocalAdvertState;
}

// The advert on screen.
struct AdvertOverlay {
    std::string placementId;
    std::string label = "广告";
    float shownAt = 0;  // real time
    float until = 0;
};

class LocalAdvertSdk : public AdvertSdk {
public:
    explicit LocalAdvertSdk(LocalAdvertAnswers answers = LocalAdvertSettings::Current());
    ~LocalAdvertSdk() override;

    void Initialize(const std::string& appId, const std::string& appKey, AdvertInitListener listener) override;
    void AddAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void ShowAutoAd(const std::string& placementId) override;

    bool isInitialized() const;
    // Registered for automatic loading, and loaded (ready to show).
    bool isRegistered(const std::string& placementId) const;
    bool isReady(const std::string& placementId) const;
    const std::optional<AdvertOverlay>& overlay() const;
    // The player closes the advert on screen before its end: no reward.
    void CloseAdvert();
    // The overlay of the SDK in use, when it is the local one.
    static const AdvertOverlay* Showing();

    static void RegisterAssetTypes();

private:
    void Load(const std::string& placementId);
    void EndAdvert(uint64_t show, bool earned);
    std::shared_ptr<detail::LocalAdvertState> state_;
};

}  // namespace engine
