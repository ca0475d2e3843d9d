#include "framework/currency/Reward.hpp"

namespace Corvane {

void RewardsHolder::InitializeComponents() {
    rewards_.clear();
    for (Reward* r : GetComponents<Reward>()) {
        rewards_.emplace_back(r);
        r->Init();
    }
}

void RewardsHolder::ApplyRewards() {
    for (const auto& r : rewards_)
        if (Reward* reward = r.get()) reward->ApplyReward();
    rewardReceived.Invoke();
}

}  // namespace Corvane
