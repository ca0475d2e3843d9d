/*
 * Reads an aim ring's settings from an asset, with checks on width and step count, and copies them
 * to a ring. ApplyTo only sets fields, so it has to come before the ring's SetRadius for the new
 * shape to be built.
 */
#include "raid/characters/AimRingData.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/characters/AimRingBehavior.hpp"

void AimRingData::Read(engine::AssetReader& reader) {
    reader.Field("width", width, [](float w) { return w > 0; }, "must be positive");
    reader.Field("detalisation", detalisation, [](int steps) { return steps > 0; }, "must be at least 1");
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
