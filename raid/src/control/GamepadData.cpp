/*
 * Loads pairs of button and icon, then indexes them by button for lookup. Init has to follow
 * loading, because it copies the resolved icon pointers into the index; until then GetButtonIcon
 * finds nothing.
 */
#include "raid/control/GamepadData.hpp"

#include "ControlNames.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"

void GamepadData::Read(engine::AssetReader& reader) {
    data.clear();
    // Sized first: icon references resolve into their entries once loading ends, so entries must not move.
    if (reader.Has("data") && reader.json().at("data").is_array()) data.resize(reader.json().at("data").size());
    reader.Objects("data", [&](engine::AssetReader& entry, size_t i) {
        entry.Enum("button", data[i].button, control_names::GamepadButtons());
        entry.Ref("icon", data[i].icon);
    });
}

void GamepadData::Init() {
    iconsDictionary.clear();
    for (const ButtonData& entry : data) {
        // emplace leaves an existing key alone and returns false, which is how a repeated button
        // is noticed.
        if (!iconsDictionary.emplace(entry.button, entry.icon.get()).second)
            engine::Log::Warning("[Gamepad Data] " + name() + ": button " + std::to_string(int(entry.button)) +
                                 " is listed twice; the first icon is kept");
    }
}

engine::ui::Sprite* GamepadData::GetButtonIcon(GamepadButtonType button) const {
    auto it = iconsDictionary.find(button);
    // Null means no icon, so callers must be ready for it.
    return it == iconsDictionary.end() ? nullptr : it->second;
}
