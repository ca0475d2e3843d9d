#pragma once
// Base of every pick-up: it lands, becomes pickable, flies to the player when picked and applies its
// reward.
//
// Face for the level and the drop service: the reward, the pick and the unload. The drops owner fills in
// the throw, the landing and the kinds.
#include "engine/core/Component.hpp"
#include "raid/drop/DropData.hpp"

class BaseDropBehavior : public engine::Component {
public:
    virtual void Init(const ::DropData& drop, float availableToPickDelay, float autoPickDelay) { dropData = drop; }
    virtual void Pick(bool moveToPlayer) {
        if (isPicked) return;
        isPicked = true;
        ApplyReward(!moveToPlayer);
    }
    virtual void Unload() {}
    virtual void ApplyReward(bool autoReward) = 0;

    bool IsPicked() const { return isPicked; }
    bool IsAutoPickable() const { return useAutoPickup; }
    const ::DropData& GetDropData() const { return dropData; }
    int DropAmount() const { return dropData.Amount; }

protected:
    ::DropData dropData;
    bool isPicked = false;
    bool useAutoPickup = true;
};
