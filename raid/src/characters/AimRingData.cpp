#include "raid/characters/AimRingData.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/characters/AimRingBehavior.hpp"

void AimRingData::Read(engine::AssetReader& reader) {
    float band = width;
    if (reader.Field("width", band)) {
        if (band > 0)
            width = band;
        else
            reader.Error("width", "must be positive; keeping " + std::to_string(width));
    }
    int steps = detalisation;
    if (reader.Field("detalisation", steps)) {
        if (steps > 0)
            detalisation = steps;
        else
            reader.Error("detalisation", "must be at least 1; keeping " + std::to_string(detalisation));
    }
    reader.Field("stripeLength", stripeLength);
    reader.Field("gapLength", gapLength);
    reader.Field("rotationSpeed", rotationSpeed);
    reader.Field("color", color);
}

void AimRingData::ApplyTo(AimRingBehavior& ring) const {
    ring.width = width;
    ring.detalisation = detalisation;
    ring.stripeLength = stripeLength;
    ring.gapLength = gapLength;
    ring.rotationSpeed = rotationSpeed;
}
