#pragma once
// Base of every pick-up: thrown (not pickable) -> landed (pickable after its delay, picked by itself after
// its auto delay) -> picked (flying to the player, then paid and destroyed).
//
// The player picks it by touching its trigger (IPickable, tag "Item"). Whatever the road - touch, the
// auto delay, the service's AutoCollect - a pick-up pays its reward once.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/TweenCaseCollection.hpp"
#include "raid/characters/IPickable.hpp"
#include "raid/drop/DropAnimation.hpp"
#include "raid/drop/DropData.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class BaseDropBehavior : public engine::Component, public IPickable {
public:
    static constexpr float PickFlightTime = 0.3f;  // seconds to fly into the player
    static constexpr float PickHeight = 0.625f;    // where on the player it flies to

    void OnDestroy() override;

    // Stores the drop and both delays (seconds; -1: never); not picked; animator and trigger on.
    virtual void Init(const ::DropData& drop, float availableToPickDelay, float autoPickDelay);
    // Flies to `position` over `time` along `dropAnimation`; on landing the trigger and the auto pick are
    // timed and OnItemLanded runs.
    virtual void Throw(engine::Vector3 position, const DropAnimation& dropAnimation, float time);
    // Once: stops every motion, then flies to the player (with `moveToPlayer` and a player) and pays, or
    // pays at once; then the pick-up is destroyed.
    void Pick(bool moveToPlayer) override;
    // Stops every motion and destroys the object.
    virtual void Unload();
    bool IsPickable(const CharacterBehaviour* character) const override { return true; }
    virtual void OnItemLanded() {}

    // The service pays what the player leaves behind: silent, once, and the pick-up counts as picked.
    void AutoCollect();

    bool IsPicked() const override { return isPicked; }
    bool IsAutoPickable() const { return useAutoPickup; }
    // Paid already (by a pick or by AutoCollect).
    bool IsRewardApplied() const { return rewardApplied; }
    bool HasLanded() const { return landed; }
    const ::DropData& DropData() const { return dropData; }
    const ::DropData& GetDropData() const { return dropData; }
    int DropAmount() const { return dropData.Amount; }
    DropableItemType DropType() const { return dropData.DropType; }
    float AvailableToPickDelay() const { return availableToPickDelay; }
    float AutoPickDelay() const { return autoPickDelay; }

    // --- editor fields
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> itemCollider;  // the pick-up trigger
    bool useAutoPickup = true;
    bool IsRewarded = false;

protected:
    // The kind's reward; `autoReward`: paid by AutoCollect, silently.
    virtual void ApplyReward(bool autoReward) = 0;

    ::DropData dropData;
    bool isPicked = false;
    float availableToPickDelay = -1.0f;
    float autoPickDelay = -1.0f;
    std::shared_ptr<Corvane::TweenCaseCollection> throwTweenCase;

private:
    void KillMotion();
    void SetLive(bool on);
    void OnLanded();
    // Pays once, then destroys the pick-up.
    void Finish(bool autoReward);
    void Reward(bool autoReward);

    bool rewardApplied = false;
    bool landed = false;
    bool flying = false;
    Corvane::TweenCasePtr pickableCase;
    Corvane::TweenCasePtr autoPickCase;
    Corvane::TweenCasePtr flightCase;
};
