#pragma once
// A chest that opens as the player character comes close (an object tagged "Chest"). The chests sit
// above the character, so they hear of it through this.
class IChest {
public:
    virtual ~IChest() = default;
    virtual void ChestApproached() = 0;
    virtual void ChestLeft() = 0;
};
