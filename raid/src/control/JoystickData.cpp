/*
 * Reads the joystick's sizes, ranges and colours from an asset, with checks on the sizes and the
 * dead zone, and copies the look and handling values onto a Joystick.
 */
#include "raid/control/JoystickData.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/control/Joystick.hpp"

void JoystickData::Read(engine::AssetReader& reader) {
    // A stick without size cannot measure a drag.
    auto positive = [](engine::Vector2 v) { return v.x > 0 && v.y > 0; };
    reader.Field("areaSize", areaSize, positive, "a size must be positive");
    reader.Field("backgroundSize", backgroundSize, positive, "a size must be positive");
    reader.Field("handleSize", handleSize, positive, "a size must be positive");
    reader.Field("handleRange", handleRange);
    // Joystick::Drag compares this with an offset whose length is 1 at the background's edge, so
    // at 1 only drags past the edge steer.
    reader.Field("deadZone", deadZone, [](float zone) { return zone >= 0 && zone <= 1; }, "must lie within 0..1");
    reader.Field("useTutorial", useTutorial);
    reader.Field("backgroundActiveColor", backgroundActiveColor);
    reader.Field("backgroundDisableColor", backgroundDisableColor);
    reader.Field("handleActiveColor", handleActiveColor);
    reader.Field("handleDisableColor", handleDisableColor);
}

// Apply before Joystick::Init, which already uses the tutorial flag and the disabled colours. The
// three sizes are not copied.
void JoystickData::ApplyTo(Joystick& joystick) const {
    joystick.backgroundActiveColor = backgroundActiveColor;
    joystick.backgroundDisableColor = backgroundDisableColor;
    joystick.handleActiveColor = handleActiveColor;
    joystick.handleDisableColor = handleDisableColor;
    joystick.handleRange = handleRange;
    joystick.deadZone = deadZone;
    joystick.useTutorial = useTutorial;
}
