#pragma once
// Rewards: components that give the player something once a holder applies them (after a purchase).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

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
    std::vector<engine::Ref<Reward>> rewards_;
};

}  // namespace Corvane
