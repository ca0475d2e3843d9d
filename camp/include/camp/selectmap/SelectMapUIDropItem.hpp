#pragma once
// One item icon: on the map panel's preview of what raids can yield, and in the supply rows with the
// quantity a bundle gives. A click opens the item panel's catalogue view of the item.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/InventoryItem.hpp"

class SelectMapUIDropItem : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void RefreshInfo(const InventoryItem* item);                // the icon without a quantity
    void RefreshInfo(const InventoryItem* item, int quantity);  // and the quantity under it
    void OnClick();

    // --- editor fields and state
    const InventoryItem* _InventoryItem = nullptr;
    engine::Ref<engine::ui::Image> QualityColorImage, IconImage;
    engine::Ref<engine::ui::Button> OnClickButton;
    engine::Ref<engine::ui::Text> QuantityText;
};
