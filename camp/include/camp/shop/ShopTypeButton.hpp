#pragma once
// One category tab of the shop.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

class ShopTypeButton : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void OnClick();

    // --- editor fields
    int ItemTypeIndex = 0;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> Select;
};
