/*
 * Draws one inventory entry in the crafting screen's lists and moves it in or out of a slot on a
 * click. RefreshInfo looks the entry up again by container and index, then sets the amount,
 * durability bar and mark from it. OnClick refreshes first to judge the current entry, changes the
 * slot, and refreshes again to update the selection.
 */
#include "camp/workshop/WorkshopUI_Item.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/workshop/WorkshopCraft.hpp"
#include "camp/workshop/WorkshopUI.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

using camp_screen::SetShown;

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void WorkshopUI_Item::Awake() { camp_screen::Bind(OnClickButton, this, &WorkshopUI_Item::OnClick); }

// Marks an entry that can't be used as it stands. RefreshInfo hides the mark at the start, so one
// from an earlier drawing doesn't linger.
void WorkshopUI_Item::Overlay(const engine::Ref<engine::ui::Sprite>& mark) {
    if (engine::ui::Image* overlay = NoSelectIconImage.get()) {
        overlay->sprite = mark;
        overlay->gameObject()->SetActive(true);
    }
    if (engine::ui::Image* icon = IconImage.get()) icon->color = kGrey;
}

void WorkshopUI_Item::RefreshInfo() {
    _Inventory_Item.reset();
    InventoryManager* inventory = InventoryManager::Instance();
    const InventoryList* list = inventory ? inventory->Container(InventoryIndex) : nullptr;
    // An index outside the list leaves the cell null, and the row is then drawn as empty.
    if (list && ItemIndex >= 0 && size_t(ItemIndex) < list->size()) _Inventory_Item = (*list)[size_t(ItemIndex)];
    WorkshopUI* screen = WorkshopUI::Instance();
    // Selection isn't stored here but asked of the slots, so it follows whatever they hold now.
    SetShown(Select, screen && screen->SlotHolding(InventoryIndex, ItemIndex));
    SetShown(NoSelectIconImage, false);

    const Inventory_Item* cell = _Inventory_Item.get();
    if (!cell || cell->IsEmpty()) {
        SetShown(HealthSlider, false);
        SetShown(QuantityText, false);
        SetShown(Select, false);
        camp_screen::ShowPlaceholder(IconImage, QualityColorImage, DefaultIcon);
        return;
    }
    const InventoryItem* item = cell->ItemData;
    camp_screen::ShowItem(IconImage, QualityColorImage, *item);
    bool marked = false;
    const bool stack = item->IsStackable();
    if (engine::ui::Text* quantity = QuantityText.get(); quantity && stack)
        quantity->SetText(std::to_string(cell->Quantity));
    SetShown(QuantityText, stack);
    // Means that a durability bar is shown, not that the item is damaged.
    const bool worn = !stack && HasDurability(item->_ItemType) && !cell->IsBuyShop;
    SetShown(HealthSlider, worn);
    // At most one mark is shown: bought items come first, then damaged ones, then items not meant
    // for the workshop.
    if (cell->IsBuyShop) {
        Overlay(BuyShopIcon);
        marked = true;
    } else if (worn) {
        const int32_t max = item->MaxDurability();
        // Health 30 of 120 fills the bar to 0.25. A maximum of zero gives an empty bar instead of
        // a division by zero.
        if (engine::ui::Slider* bar = HealthSlider.get())
            bar->SetValueWithoutNotify(max > 0 ? float(cell->Health) / float(max) : 0.0f);
        if (cell->Health < max) {
            Overlay(ToolIcon);
            marked = true;
        }
    }
    if (!marked && !item->IsWorkshop) Overlay(NoIcon);
}

void WorkshopUI_Item::OnClick() {
    WorkshopUI* screen = WorkshopUI::Instance();
    RefreshInfo();  // the entry as it is now, not as it was drawn
    const Inventory_Item* cell = _Inventory_Item.get();
    if (!screen || !cell || cell->IsEmpty()) {
        camp_sounds::Play("buttonSound");
        return;
    }
    // Empty cells have already returned above, so an empty reason here does mean the entry may be
    // used.
    if (const std::string why = WorkshopCraft::Refusal(*cell); !why.empty()) {
        camp_sounds::Refuse(why);
        return;
    }
    // A second click on a picked entry takes it back out of its slot.
    if (WorkshopSlotUI_Item* slot = screen->SlotHolding(InventoryIndex, ItemIndex)) {
        slot->Clear();
        slot->RefreshInfo();
    } else if (WorkshopSlotUI_Item* empty = screen->FirstEmptySlot()) {
        // The slot receives the cell itself along with its place, which lets StillValid notice
        // later if another cell lies there.
        empty->Take(InventoryIndex, ItemIndex, _Inventory_Item);
        empty->RefreshInfo();
    } else {
        camp_sounds::Refuse("合成位置已满！");
        return;
    }
    // Repeated because the slots have changed since the first refresh, and the selection mark
    // depends on them.
    RefreshInfo();
    camp_sounds::Play("选中");
}
