/*
 * Reads movement tuning from an asset by field name, with range checks that accept a MoveSpeed of
 * 0 but require Acceleration to be strictly positive.
 */
#include "raid/characters/MovementSettings.hpp"

#include "engine/assets/AssetReader.hpp"

void MovementSettings::Read(const engine::AssetReader& reader) {
    reader.Field("RotationSpeed", RotationSpeed);
    reader.Field("MoveSpeed", MoveSpeed, [](float v) { return v >= 0.0f; }, "a move speed cannot be negative");
    reader.Field("Acceleration", Acceleration, [](float v) { return v > 0.0f; }, "an acceleration must be above 0");
    reader.Object("AnimationMultiplier", [this](engine::AssetReader& r) { AnimationMultiplier.Read(r); });
}
