#pragma once
// One cell of the workshop's backpack, safe-box or warehouse list. It shows entry `ItemIndex` of its
// container and marks what cannot be crafted: bought in the shop, in need of repair, or not craftable.
// A click puts the cell into the first empty input slot, or takes it out of the slot that holds it.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/Inventory_Item.hpp"

class WorkshopUI_Item : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void RefreshInfo();
    void OnClick();

    // --- editor fields and state
    int ItemIndex = 0;
    int InventoryIndex = 0;  // 0 backpack, 1 safe box, 2 warehouse
    engine::Ref<engine::ui::Sprite> DefaultIcon, NoIcon, ToolIcon, BuyShopIcon;
    engine::Ref<engine::ui::Button> OnClickButton;
    engine::Ref<engine::ui::Image> QualityColorImage, IconImage, NoSelectIconImage;
    engine::Ref<engine::ui::Slider> HealthSlider;
    engine::Ref<engine::ui::Text> QuantityText;
    engine::Ref<engine::GameObject> Select;
    InventoryCell _Inventory_Item;  // the cell shown

private:
    void Overlay(const engine::Ref<engine::ui::Sprite>& mark);
};
