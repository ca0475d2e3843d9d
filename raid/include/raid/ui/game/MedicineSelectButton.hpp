#pragma once
// The HUD's medicine button: the medicine slot's icon and count; highlighted while a use runs.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class MedicineSelectButton : public engine::Component {
public:
    void Start() override;  // the button bound to SelectSelf

    void Refresh();
    // Starts a medicine use (CharacterBehaviour::StartOnHealth); nothing once a raid end is on screen.
    void SelectSelf();

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> AmmoText;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<engine::ui::Image> SelectImage;
    engine::Ref<engine::ui::Button> _Button;

private:
    bool bound_ = false;
};
