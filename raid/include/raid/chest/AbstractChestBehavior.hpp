#pragma once
// Base of the room's chests: they take the room's chest rewards and open when the player comes close
// (standard) or after a rewarded advert.
//
// Face for the level: Init with the rewards and the player's approach. The chests owner fills in the
// kinds, their animations and their drops.
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/drop/DropData.hpp"

class AbstractChestBehavior : public engine::Component {
public:
    virtual void Init(std::vector<::DropData> drop) {
        dropData = std::move(drop);
        opened = false;
    }
    virtual void ChestApproached() = 0;
    virtual void ChestLeft() = 0;

    const std::vector<::DropData>& Drops() const { return dropData; }
    bool Opened() const { return opened; }

protected:
    std::vector<::DropData> dropData;
    bool opened = false;
    bool isRewarded = false;
};
