#pragma once
// How the HUD's joystick looks and feels, read by the HUD when it builds the stick:
// { "type": "JoystickData", "name": "Joystick", "areaSize": [560, 480], "backgroundSize": [260, 260],
//   "handleSize": [110, 110], "handleRange": 0.8, "deadZone": 0.1, "useTutorial": false,
//   "backgroundActiveColor": ..., "backgroundDisableColor": ..., "handleActiveColor": ...,
//   "handleDisableColor": ... }.
// A size that is not positive or a dead zone outside 0..1 is refused (logged; the default stays).
#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"

class Joystick;

class JoystickData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Copies the feel (colours, range, dead zone, tutorial) onto a joystick.
    void ApplyTo(Joystick& joystick) const;

    engine::Vector2 areaSize{560.0f, 480.0f};  // the part of the screen that takes the touches
    engine::Vector2 backgroundSize{260.0f, 260.0f};
    engine::Vector2 handleSize{110.0f, 110.0f};
    float handleRange = 0.8f;
    float deadZone = 0.1f;
    bool useTutorial = false;
    engine::Color backgroundActiveColor{1.0f, 1.0f, 1.0f, 0.55f};
    engine::Color backgroundDisableColor{1.0f, 1.0f, 1.0f, 0.55f};
    engine::Color handleActiveColor{1.0f, 1.0f, 1.0f, 0.55f};
    engine::Color handleDisableColor{0.8f, 0.8f, 0.8f, 0.55f};
};
