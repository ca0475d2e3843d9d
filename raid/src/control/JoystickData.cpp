#include "raid/control/JoystickData.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/control/Joystick.hpp"

namespace {

void ReadSize(engine::AssetReader& reader, const char* key, engine::Vector2& out) {
    engine::Vector2 value = out;
    if (!reader.Field(key, value)) return;
    if (value.x > 0 && value.y > 0)
        out = value;
    else
        reader.Error(key, "a size must be positive; keeping " + std::to_string(out.x) + " x " + std::to_string(out.y));
}

}  // namespace

void JoystickData::Read(engine::AssetReader& reader) {
    ReadSize(reader, "areaSize", areaSize);
    ReadSize(reader, "backgroundSize", backgroundSize);
    ReadSize(reader, "handleSize", handleSize);
    reader.Field("handleRange", handleRange);
    float zone = deadZone;
    if (reader.Field("deadZone", zone)) {
        if (zone >= 0 && zone <= 1)
            deadZone = zone;
        else
            reader.Error("deadZone", "must lie within 0..1; keeping " + std::to_string(deadZone));
    }
    reader.Field("useTutorial", useTutorial);
    reader.Field("backgroundActiveColor", backgroundActiveColor);
    reader.Field("backgroundDisableColor", backgroundDisableColor);
    reader.Field("handleActiveColor", handleActiveColor);
    reader.Field("handleDisableColor", handleDisableColor);
}

void JoystickData::ApplyTo(Joystick& joystick) const {
    joystick.backgroundActiveColor = backgroundActiveColor;
    joystick.backgroundDisableColor = backgroundDisableColor;
    joystick.handleActiveColor = handleActiveColor;
    joystick.handleDisableColor = handleDisableColor;
    joystick.handleRange = handleRange;
    joystick.deadZone = deadZone;
    joystick.useTutorial = useTutorial;
}
