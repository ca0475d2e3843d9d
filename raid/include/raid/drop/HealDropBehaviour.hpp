#pragma once
// A heal on the ground: only a hurt player can take it, and it never picks itself.
#include "raid/drop/BaseDropBehavior.hpp"

class HealDropBehaviour : public BaseDropBehavior {
public:
    void Init(const ::DropData& drop, float availableToPickDelay, float autoPickDelay) override;
    void SetData(int value) { amount = value; }
    bool IsPickable(const CharacterBehaviour* character) const override;
    int Amount() const { return amount; }

protected:
    void ApplyReward(bool autoReward) override;

private:
    int amount = 0;
};
