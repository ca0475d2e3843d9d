#include "camp/workshop/WorkshopSlotUI_Item.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/workshop/WorkshopUI.hpp"
#include "engine/assets/AssetDatabase.hpp"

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
    engine::ui::Image* icon = IconImage.get();
    if (!IsEmpty() && !_Inventory_Item->IsEmpty()) {
        const InventoryItem* item = _Inventory_Item->ItemData;
        if (icon) {
            icon->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(item->icon());
            icon->color = engine::Color::white();
            icon->gameObject()->SetActive(true);
        }
        if (engine::ui::Image* tint = QualityColorImage.get()) {
            tint->color = item->GetQualityColor();
            tint->gameObject()->SetActive(true);
        }
        return;
    }
    camp_screen::SetShown(QualityColorImage, false);
    if (!icon) return;
    icon->sprite = DefaultIcon;
    icon->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    icon->gameObject()->SetActive(bool(DefaultIcon));
}

void WorkshopSlotUI_Item::OnClick() {
    if (IsEmpty()) {
        camp_sounds::Play("buttonSound");
        return;
    }
    const int container = InventoryIndex, index = ItemIndex;
    Clear();
    if (WorkshopUI* screen = WorkshopUI::Instance()) screen->RefreshCell(container, index);
    RefreshInfo();
    camp_sounds::Play("选中");
}
