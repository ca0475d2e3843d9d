#pragma once
// The input devices the character can be steered with, the gamepad buttons the game names, and the tag
// groups that decide which on-screen buttons a gamepad press may reach.
#include <cstdint>

enum class InputType : int {
    Keyboard = 0,
    UIJoystick = 1,
    Gamepad = 2,
};

enum class GamepadButtonType : int {
    A, B, X, Y, Start, DLeft, DRight, DUp, DDown, RB, LB, L3, R3, RT, LT, Select,
};
inline constexpr int kGamepadButtonTypeCount = 16;

// Bit flags: a button reacts while its tag is among the active ones.
enum class UIGamepadButtonTag : uint32_t {
    None = 0,
    Settings = 1,
    MainMenu = 2,
    Weapons = 4,
    Characters = 8,
    Game = 16,
    Pause = 32,
    Complete = 64,
    CharacterSuggestion = 128,
    GameOver = 256,
};

constexpr UIGamepadButtonTag operator|(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return UIGamepadButtonTag(uint32_t(a) | uint32_t(b));
}
constexpr UIGamepadButtonTag operator&(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return UIGamepadButtonTag(uint32_t(a) & uint32_t(b));
}
constexpr UIGamepadButtonTag operator~(UIGamepadButtonTag a) { return UIGamepadButtonTag(~uint32_t(a)); }
constexpr bool HasAny(UIGamepadButtonTag set, UIGamepadButtonTag tags) { return (set & tags) != UIGamepadButtonTag::None; }
