#pragma once
// Something shown while the player is away from a point and hidden while the player is near it: the
// distance watcher tells it when the player enters and leaves its zone.
#include "engine/core/Math.hpp"

class IDistanceToggle {
public:
    virtual ~IDistanceToggle() = default;
    virtual bool IsShowing() const = 0;
    virtual bool IsVisible() const = 0;
    virtual float ShowingDistance() const = 0;
    virtual engine::Vector3 DistancePointPosition() const = 0;
    virtual void PlayerEnteredZone() = 0;
    virtual void PlayerLeavedZone() = 0;
};
