#include "raid/control/ControlInitModule.hpp"

#include "ControlNames.hpp"
#include "engine/assets/AssetReader.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadData.hpp"

void ControlInitModule::Read(engine::AssetReader& reader) {
    reader.Field("selectAutomatically", selectAutomatically);
    reader.Enum("inputType", inputType, control_names::InputTypes());
    reader.Ref("gamepadData", gamepadData);
}

void ControlInitModule::CreateComponent() {
    // The asset stays as authored; the choice lives in Control.
    const InputType chosen = selectAutomatically ? InputType::UIJoystick : inputType;
    Control::Init(chosen, gamepadData.get());
    // The joystick registers itself from the HUD of each raid scene; the other two are made here.
    if (chosen != InputType::UIJoystick) Control::ChangeInputType(chosen);
}
