#pragma once
// The ad-mediation SDK as the game sees it: initialisation with an application id and key, placements
// registered for automatic loading, showing the rewarded video of a placement, and its events.
//
// Every callback and event arrives on the main thread in the frame loop, never inside the call that caused
// it. The application key is a secret: no implementation logs it or shows it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

struct AdvertInitListener {
    std::function<void()> success;
    std::function<void(const std::string& message)> failure;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk();

    virtual void Initialize(const std::string& appId, const std::string& appKey, AdvertInitListener listener) = 0;
    virtual void AddAutoLoadPlacements(const std::vector<std::string>& placementIds) = 0;
    virtual void RemoveAutoLoadPlacements(const std::vector<std::string>& placementIds) = 0;
    virtual void ShowAutoAd(const std::string& placementId) = 0;

    // Each carries the placement id; the failures also an error code and message.
    Event<const std::string&> loaded;
    Event<const std::string&, int, const std::string&> loadFailed;
    Event<const std::string&, int, const std::string&> playFailed;
    Event<const std::string&> clicked;
    Event<const std::string&> rewarded;  // the player earned the reward
    Event<const std::string&> closed;    // the advert went away (after a reward or without one)

    // The SDK in use: the local stand-in (LocalAdvertSdk) unless replaced. Replacements last until the next
    // Loop::Reset.
    static AdvertSdk& Instance();
    static void SetInstance(std::unique_ptr<AdvertSdk> sdk);
};

}  // namespace engine
