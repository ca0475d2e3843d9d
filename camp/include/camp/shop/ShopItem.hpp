#pragma once
// One row of the shop: an item with its description and either its price and the amount a purchase
// gives, or "非卖品". A click buys: the coins and the warehouse's room are checked first, then the goods
// are added and the coins taken under one save, so a refused purchase changes nothing and no save can
// hold the charge without the goods. An item not for sale names where it drops instead.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/InventoryItem.hpp"

class ShopItem : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void RefreshInfo(const InventoryItem* item);
    void OnClick();

    // --- editor fields and state
    const InventoryItem* Item = nullptr;
    engine::Ref<engine::ui::Button> OnClickButton;
    engine::Ref<engine::ui::Image> QualityColorImage, IconImage;
    engine::Ref<engine::ui::Text> NameText, DesText, QuantityText, OnClickText;
};
