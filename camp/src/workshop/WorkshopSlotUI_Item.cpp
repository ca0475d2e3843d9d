/*
 * One input slot of the crafting screen: it holds a picked cell with its container and index,
 * draws it or a placeholder, and gives it back on a click.
 */
#include "camp/workshop/WorkshopSlotUI_Item.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/workshop/WorkshopUI.hpp"

void WorkshopSlotUI_Item::Awake() { camp_screen::Bind(OnClickButton, this, &WorkshopSlotUI_Item::OnClick); }

void WorkshopSlotUI_Item::Take(int inventoryIndex, int itemIndex, InventoryCell cell) {
    InventoryIndex = inventoryIndex;
    ItemIndex = itemIndex;
    _Inventory_Item = std::move(cell);
}

void WorkshopSlotUI_Item::Clear() {
    InventoryIndex = -1;
    ItemIndex = -1;
    _Inventory_Item.reset();
}

void WorkshopSlotUI_Item::RefreshInfo() {
    if (!IsEmpty() && !_Inventory_Item->IsEmpty())
        camp_screen::ShowItem(IconImage, QualityColorImage, *_Inventory_Item->ItemData);
    else
        camp_screen::ShowPlaceholder(IconImage, QualityColorImage, DefaultIcon);
}

void WorkshopSlotUI_Item::OnClick() {
    if (IsEmpty()) {
        camp_sounds::Play("buttonSound");
        return;
    }
    // Copied first because Clear sets both to -1. The list cell is refreshed after Clear, since it
    // asks the screen whether a slot still holds it.
    const int container = InventoryIndex, index = ItemIndex;
    Clear();
    if (WorkshopUI* screen = WorkshopUI::Instance()) screen->RefreshCell(container, index);
    RefreshInfo();
    camp_sounds::Play("选中");
}
