/*
 * Turns the names written in control data into enum values, and game buttons into the engine's
 * buttons. Each table is a function-local static, built on the first call and then handed out by
 * const reference, so a caller may hold on to it. The tables serve loading, while ToEngine serves
 * the per-frame gamepad polling.
 */
#include "ControlNames.hpp"

namespace control_names {

const std::map<std::string, InputType>& InputTypes() {
    static const std::map<std::string, InputType> names{
        {"Keyboard", InputType::Keyboard}, {"UIJoystick", InputType::UIJoystick}, {"Gamepad", InputType::Gamepad}};
    return names;
}

const std::map<std::string, GamepadButtonType>& GamepadButtons() {
    using B = GamepadButtonType;
    static const std::map<std::string, GamepadButtonType> names{
        {"A", B::A},         {"B", B::B},           {"X", B::X},         {"Y", B::Y},
        {"Start", B::Start}, {"DLeft", B::DLeft},   {"DRight", B::DRight}, {"DUp", B::DUp},
        {"DDown", B::DDown}, {"RB", B::RB},         {"LB", B::LB},       {"L3", B::L3},
        {"R3", B::R3},       {"RT", B::RT},         {"LT", B::LT},       {"Select", B::Select}};
    return names;
}

const std::map<std::string, UIGamepadButtonTag>& ButtonTags() {
    using T = UIGamepadButtonTag;
    // UIGamepadButton combines these values with bit operators, but each name here stands for one
    // value.
    static const std::map<std::string, UIGamepadButtonTag> names{
        {"None", T::None},         {"Settings", T::Settings}, {"MainMenu", T::MainMenu},
        {"Weapons", T::Weapons},   {"Characters", T::Characters}, {"Game", T::Game},
        {"Pause", T::Pause},       {"Complete", T::Complete}, {"CharacterSuggestion", T::CharacterSuggestion},
        {"GameOver", T::GameOver}};
    return names;
}

engine::GamepadButton ToEngine(GamepadButtonType button) {
    using B = GamepadButtonType;
    using E = engine::GamepadButton;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // newly added button.
    switch (button) {
        case B::A: return E::A;
        case B::B: return E::B;
        case B::X: return E::X;
        case B::Y: return E::Y;
        case B::Start: return E::Start;
        case B::DLeft: return E::DpadLeft;
        case B::DRight: return E::DpadRight;
        case B::DUp: return E::DpadUp;
        case B::DDown: return E::DpadDown;
        case B::RB: return E::RightShoulder;
        case B::LB: return E::LeftShoulder;
        case B::L3: return E::LeftStickPress;
        case B::R3: return E::RightStickPress;
        case B::RT: return E::RightTrigger;
        case B::LT: return E::LeftTrigger;
        case B::Select: return E::Select;
    }
    // Reached only by a value outside the listed buttons. Count is not a real button, so callers
    // test for it before asking the pad.
    return E::Count;
}

}  // namespace control_names
