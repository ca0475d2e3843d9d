#pragma once
// One ground arrow from an object (the player) toward a target point: it joins the distance watcher
// when made, so it can fade while the player is near the target. A fixed arrow follows a target
// object's position. Subclasses draw it.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "raid/tutorial/IDistanceToggle.hpp"

class BaseNavigationArrowCase : public IDistanceToggle {
public:
    // The arrow object is taken out of its parent and shown.
    BaseNavigationArrowCase(engine::GameObject* arrowObject, engine::Transform* parentTransform,
                            engine::Vector3 targetPosition);
    ~BaseNavigationArrowCase() override;
    BaseNavigationArrowCase(const BaseNavigationArrowCase&) = delete;
    BaseNavigationArrowCase& operator=(const BaseNavigationArrowCase&) = delete;

    bool IsShowing() const override { return isShowing; }
    bool IsVisible() const override { return isVisible; }
    float ShowingDistance() const override { return showingDistance; }
    engine::Vector3 DistancePointPosition() const override { return targetPosition; }
    void PlayerEnteredZone() override {}
    void PlayerLeavedZone() override {}
    virtual void UpdateTargetPosition(engine::Vector3 position) { targetPosition = position; }
    virtual void LateUpdate() = 0;
    virtual void DisableArrow() = 0;

    void FixArrowToTarget(engine::Transform* target);
    void UnfixArrow();

    bool IsTargetReached() const { return isTargetReached; }
    bool IsArrowFixed() const { return isArrowFixed; }
    engine::Transform* FixedTargetTransform() const { return fixedTargetTransform.get(); }
    engine::Transform* ArrowTransform() const { return arrowTransform.get(); }
    engine::Transform* ParentTransform() const { return parentTransform.get(); }
    engine::Vector3 TargetPosition() const { return targetPosition; }

protected:
    // The flat (y = 0) direction from `from` to the target; zero when shorter than 0.00001.
    engine::Vector3 FlatDirectionFrom(engine::Vector3 from) const;

    engine::Vector3 targetPosition{0.0f};
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::Transform> arrowTransform;
    bool isTargetReached = false;
    bool isShowing = true;
    bool isVisible = false;
    float showingDistance = 12.0f;

private:
    engine::Ref<engine::Transform> fixedTargetTransform;
    bool isArrowFixed = false;
};
