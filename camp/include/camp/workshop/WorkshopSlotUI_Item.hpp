#pragma once
// One input slot of the workshop: empty (InventoryIndex -1) or pointing at a picked cell of the
// backpack, safe box or warehouse. A click empties it.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "raid/inventory/Inventory_Item.hpp"

class WorkshopSlotUI_Item : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void RefreshInfo();
    void OnClick();
    void Take(int inventoryIndex, int itemIndex, InventoryCell cell);
    void Clear();

    bool IsEmpty() const { return InventoryIndex < 0 || !_Inventory_Item; }

    // --- editor fields and state
    int ItemIndex = -1;
    int InventoryIndex = -1;
    engine::Ref<engine::ui::Sprite> DefaultIcon;
    engine::Ref<engine::ui::Button> OnClickButton;
    engine::Ref<engine::ui::Image> QualityColorImage, IconImage;
    InventoryCell _Inventory_Item;
};
