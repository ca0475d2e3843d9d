#pragma once
// The start-up module that picks the input device once per run:
// { "type": "ControlInitModule", "selectAutomatically": false, "inputType": "Keyboard",
//   "gamepadData": "GamepadData" }.
// Automatic selection always means the on-screen joystick.
#include "engine/assets/Asset.hpp"
#include "framework/init/InitModule.hpp"
#include "raid/control/InputType.hpp"

class GamepadData;

class ControlInitModule final : public Corvane::InitModule {
public:
    static constexpr Corvane::RegisterModuleAttribute Registration{"Control Manager", false, 0};

    const char* ModuleName() const override { return "Control Manager"; }
    void Read(engine::AssetReader& reader) override;
    void CreateComponent() override;

    // True when the HUD's joystick will be the source.
    bool IsJoystickCondition() const { return selectAutomatically || inputType == InputType::UIJoystick; }

    bool selectAutomatically = false;
    InputType inputType = InputType::UIJoystick;
    engine::AssetRef<GamepadData> gamepadData;
};
