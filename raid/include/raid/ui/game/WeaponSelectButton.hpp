#pragma once
// A HUD button of one gun slot (0 or 1): the gun's icon, the rounds loaded and the matching ammunition
// in the backpack; at full colour and not clickable while its slot is the active one.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class WeaponSelectButton : public engine::Component {
public:
    static constexpr engine::Color Inactive{0.6f, 0.6f, 0.6f, 1.0f};

    void Start() override;  // the button bound to SelectSelf

    void Refresh();
    void RefreshAmmo();
    // Makes this slot the active gun (refused while the player is dead or a raid end is on screen).
    void SelectSelf();

    int Index = 0;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> OtherIcon;
    engine::Ref<engine::ui::Text> AmmoText;
    engine::Ref<engine::ui::Text> AllAmmoText;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<engine::ui::Button> _Button;

private:
    bool bound_ = false;
};
