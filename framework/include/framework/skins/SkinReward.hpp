#pragma once
// A reward that unlocks (and selects) one skin; gone once that skin is unlocked, also from elsewhere.
#include <string>

#include "framework/currency/Reward.hpp"

namespace Corvane {

class SkinReward : public Reward {
public:
    void Init() override;
    void ApplyReward() override;
    bool CheckDisableState() override;

    std::string skinId;
    bool selectOnUnlock = true;
};

}  // namespace Corvane
