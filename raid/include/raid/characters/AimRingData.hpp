#pragma once
// How the aim ring looks, read when the player's ring is built:
// { "type": "AimRingData", "name": "AimRing", "width": 0.12, "detalisation": 180, "stripeLength": 0.8,
//   "gapLength": 0.5, "rotationSpeed": 12, "color": "#FFFFFF80" }.
// A detalisation below 1 or a width that is not positive is refused (logged; the default stays).
#include "engine/assets/Asset.hpp"
#include "engine/core/Color.hpp"

class AimRingBehavior;

class AimRingData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void ApplyTo(AimRingBehavior& ring) const;

    float width = 0.12f;
    int detalisation = 180;
    float stripeLength = 0.8f;
    float gapLength = 0.5f;
    float rotationSpeed = 12.0f;
    engine::Color color{1.0f, 1.0f, 1.0f, 0.5f};
};
