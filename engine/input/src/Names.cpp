/*
 * Converts key and gamepad button values to and from text names through two constant tables
 * indexed by enum value. Lookups by name scan a table in order and compare exactly, case included;
 * the lookup by key indexes its table directly.
 */
#include <array>
#include <string>

#include "engine/input/Input.hpp"

namespace engine {
namespace {

// Entry i names KeyCode(i), so the order must follow the enum; a key inserted in one of them alone
// shifts the names after it.
constexpr std::array<std::string_view, size_t(KeyCode::Count)> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "KeypadEnter", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End",
    "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

constexpr std::array<std::string_view, size_t(GamepadButton::Count)> kPadNames = {
    "A", "B", "X", "Y", "Start", "DpadLeft", "DpadRight", "DpadUp", "DpadDown", "RightShoulder",
    "LeftShoulder", "LeftStickPress", "RightStickPress", "RightTrigger", "LeftTrigger", "Select",
};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // Index 0 is skipped because "None" gives the same result as an unknown name.
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return KeyCode(i);
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    size_t i = size_t(key);
    return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

// A is both a real button and the fallback, so only `ok` tells an unknown name from "A".
GamepadButton GamepadButtonFromName(std::string_view name, bool* ok) {
    for (size_t i = 0; i < kPadNames.size(); ++i)
        if (kPadNames[i] == name) {
            if (ok) *ok = true;
            return GamepadButton(i);
        }
    if (ok) *ok = false;
    return GamepadButton::A;
}

}  // namespace engine
