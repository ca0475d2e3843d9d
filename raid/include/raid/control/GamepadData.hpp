#pragma once
// The icons of the gamepad buttons, shown beside the on-screen buttons they press:
// { "type": "GamepadData", "data": [ { "button": "A", "icon": "gamepad_A" }, ... ] }.
#include <map>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/ui/Sprite.hpp"
#include "raid/control/InputType.hpp"

struct ButtonData {
    GamepadButtonType button = GamepadButtonType::A;
    engine::AssetRef<engine::ui::Sprite> icon;
};

class GamepadData : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Builds the icon map from `data`, in order; a button listed twice keeps its first icon.
    void Init();
    // Null for a button without an icon (or before Init).
    engine::ui::Sprite* GetButtonIcon(GamepadButtonType button) const;

    std::vector<ButtonData> data;

private:
    std::map<GamepadButtonType, engine::ui::Sprite*> iconsDictionary;
};
