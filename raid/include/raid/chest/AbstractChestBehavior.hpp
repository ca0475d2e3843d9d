#pragma once
// Base of the room's chests: idle -> opening (standard: while the player stays beside it; rewarded: an
// advert) -> opened, when its rewards fly out. An opened chest ignores the player.
//
// The player's touch arrives through IChest (tag "Chest"). Init gives the chest its rewards.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "framework/core/DuoTypes.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/characters/IChest.hpp"
#include "raid/drop/DropData.hpp"

namespace engine {
class Animator;
}

class AbstractChestBehavior : public engine::Component, public IChest {
public:
    static const int IDLE_HASH;   // trigger "Idle"
    static const int SHAKE_HASH;  // trigger "Shake"
    static const int OPEN_HASH;   // trigger "Open"
    static constexpr float DropDelay = 0.3f;  // seconds from the opening to the rewards

    // A chest dropped its rewards.
    static engine::Event<AbstractChestBehavior*>& OnChestOpenedEvent();

    void OnDestroy() override;

    // The rewards; not opened; the idle effect shown.
    virtual void Init(std::vector<::DropData> drop);

    const std::vector<::DropData>& Drops() const { return dropData; }
    bool Opened() const { return opened; }
    bool IsRewarded() const { return isRewarded; }

    // --- editor fields
    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<engine::GameObject> particle;  // the idle effect

protected:
    // Only while gameplay runs: every reward thrown from just before the chest, then the open sound.
    void DropResources();
    // The chest is open: "Open", and after DropDelay its rewards, the idle effect off and a light haptic.
    void OpenChest();
    void SetTrigger(int hash);

    std::vector<::DropData> dropData;
    Corvane::DuoInt itemsAmountRange{9, 11};
    bool opened = false;
    bool isRewarded = false;

private:
    Corvane::TweenCasePtr dropCase;
};
