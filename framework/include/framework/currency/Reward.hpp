#pragma once
// Rewards: components that give the player something once a holder applies them (after a purchase).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "framework/save/SimpleSaves.hpp"

namespace Corvane {

class Reward : public engine::Component {
public:
    virtual void Init() {}
    virtual void ApplyReward() = 0;
    // True hides the holder (the reward can no longer be had).
    virtual bool CheckDisableState() { return false; }
};

// Applies the rewards on its own object.
class RewardsHolder : public engine::Component {
public:
    // Collects the Reward components of this object and initialises each.
    void InitializeComponents();
    // Applies every reward, then raises rewardReceived.
    void ApplyRewards();

    engine::Event<> rewardReceived;
    const std::vector<engine::Ref<Reward>>& rewards() const { return rewards_; }

protected:
    // For offers that are claimed once: reads the flag "CurrencyProduct_<rewardID>". False, with the
    // object hidden, when the offer is gone (claimed with disableAfterPurchase, or a reward says so).
    bool OpenOffer(const std::string& rewardID, bool disableAfterPurchase);
    // Applies the rewards, remembers the claim (marking the save container) and hides a one-time offer.
    void ClaimOffer(bool disableAfterPurchase);
    bool offerClaimed() const { return offerSave_ && offerSave_->value; }

    std::vector<engine::Ref<Reward>> rewards_;

private:
    std::shared_ptr<SimpleBoolSave> offerSave_;
};

}  // namespace Corvane
