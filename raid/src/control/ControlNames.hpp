#pragma once
// The names the control data writes its enumerations with.
#include <map>
#include <string>

#include "engine/input/Input.hpp"
#include "raid/control/InputType.hpp"

namespace control_names {

const std::map<std::string, InputType>& InputTypes();
const std::map<std::string, GamepadButtonType>& GamepadButtons();
const std::map<std::string, UIGamepadButtonTag>& ButtonTags();

// The engine's button for a game button.
engine::GamepadButton ToEngine(GamepadButtonType button);

}  // namespace control_names
