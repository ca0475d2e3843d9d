/*
 * Loads one fall style's curves, timing, starting height and landing radius, which Drop::ThrowItem
 * uses to throw an item.
 */
#include "raid/drop/DropAnimation.hpp"

#include "engine/assets/AssetReader.hpp"

void DropAnimation::Read(const engine::AssetReader& reader) {
    reader.Enum("fallStyle", fallStyle, {{"Default", DropFallingStyle::Default}, {"Coin", DropFallingStyle::Coin}});
    reader.Field("fallAnimationCurve", fallAnimationCurve);
    reader.Field("fallYAnimationCurve", fallYAnimationCurve);
    // This value becomes the length of both throw tweens, so zero and negative times are rejected.
    reader.Field("fallTime", fallTime, [](float v) { return v > 0.0f; }, "a fall time must be above 0");
    reader.Field("offsetY", offsetY);
    reader.Field("radius", radius);
}
