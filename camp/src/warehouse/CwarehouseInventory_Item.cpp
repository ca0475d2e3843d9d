#include "camp/warehouse/CwarehouseInventory_Item.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/warehouse/CwarehouseUI.hpp"
#include "engine/core/Log.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/DesUI.hpp"

namespace {

using Slot = Inventory_SlotType;

using camp_screen::SetShown;

int ContainerCode(Slot slot) {
    switch (slot) {
        case Slot::Backpack: return InventoryManager::BackpackCode;
        case Slot::SafeBox: return InventoryManager::SafeBoxCode;
        case Slot::Cwarehouse: return InventoryManager::CwarehouseCode;
        default: return DesUI::EquipmentCode;
    }
}

void PlaceAt(engine::ui::Image* image, engine::Vector2 screen) {
    if (image) image->transform()->SetPosition(engine::Vector3(screen, 0.0f));
}

}  // namespace

void CwarehouseInventory_Item::SetSelect(bool shown) {
    if (engine::GameObject* mark = Select.get()) mark->SetActive(shown);
}

void CwarehouseInventory_Item::SetInfo(InventoryCell item) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (InventoryCell* entry = inventory ? WarehouseMoves::EntryOf(*inventory, place()) : nullptr)
        *entry = std::move(item);
}

bool CwarehouseInventory_Item::IsStillShown() {
    InventoryManager* inventory = InventoryManager::Instance();
    InventoryCell* entry = inventory ? WarehouseMoves::EntryOf(*inventory, place()) : nullptr;
    if (entry && *entry == _Inventory_Item) return true;
    engine::Log::Warning("[Cwarehouse] A cell no longer shows its list entry (" + std::to_string(int(Slot)) + ", " +
                         std::to_string(TypeIndex) + "); nothing moved.");
    RefreshInfo();
    return false;
}

void CwarehouseInventory_Item::RefreshInfo() {
    _Inventory_Item.reset();
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (InventoryCheckDragHandler* input = _InventoryCheckDragHandler.get()) {
        input->_ScrollRect = WarehouseMoves::IsEquipment(Slot) || !screen ? nullptr : screen->ScrollRectOf(Slot);
        input->IsOnScrollRect = true;
    }
    InventoryManager* inventory = InventoryManager::Instance();
    InventoryCell* entry = inventory ? WarehouseMoves::EntryOf(*inventory, place()) : nullptr;
    if (entry) _Inventory_Item = *entry;

    const Inventory_Item* cell = _Inventory_Item.get();
    if (cell && !cell->IsEmpty()) {
        const InventoryItem* item = cell->ItemData;
        camp_screen::ShowItem(IconImage, QualityColorImage, *item);
        const bool stack = item->IsStackable();
        if (engine::ui::Text* quantity = QuantityText.get(); quantity && stack)
            quantity->SetText(std::to_string(cell->Quantity));
        SetShown(QuantityText, stack);
        const bool worn = !stack && HasDurability(item->_ItemType);
        if (engine::ui::Slider* bar = HealthSlider.get(); bar && worn) {
            const int32_t max = item->MaxDurability();
            bar->SetValueWithoutNotify(max > 0 ? float(cell->Health) / float(max) : 0.0f);
        }
        SetShown(HealthSlider, worn);
        return;
    }
    SetShown(HealthSlider, false);
    SetShown(QuantityText, false);
    SetSelect(false);
    camp_screen::ShowPlaceholder(IconImage, QualityColorImage, DefaultIcon);
}

void CwarehouseInventory_Item::OnPointerClick() {
    if (!_Inventory_Item || _Inventory_Item->IsEmpty()) return;
    if (DesUI* panel = DesUI::Instance()) panel->Open(_Inventory_Item, ContainerCode(Slot), TypeIndex, false, false);
    camp_sounds::Play("buttonSound");
}

// ------------------------------------------------------------------ dragging

void CwarehouseInventory_Item::OnBeginDrag(engine::ui::PointerEventData& data) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (!screen || !_Inventory_Item || _Inventory_Item->IsEmpty() || !IsStillShown()) return;
    engine::ui::Image* dragged = screen->TargetImage.get();
    if (dragged) {
        dragged->sprite = IconImage ? IconImage->sprite : engine::Ref<engine::ui::Sprite>();
        PlaceAt(dragged, data.position);
        dragged->gameObject()->SetActive(true);
        dragged->transform()->SetAsLastSibling();
    }
    if (engine::ui::Image* icon = IconImage.get()) icon->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    screen->SelectItem = this;
    screen->TargetItem = {};
    screen->ShowSelectSlot();
    camp_sounds::Play("选中");
}

void CwarehouseInventory_Item::OnDrag(engine::ui::PointerEventData& data) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (screen && screen->SelectItem.get() == this) PlaceAt(screen->TargetImage.get(), data.position);
}

void CwarehouseInventory_Item::OnPointerEnter(engine::ui::PointerEventData&) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (screen && screen->SelectItem && screen->SelectItem.get() != this) screen->TargetItem = this;
}

void CwarehouseInventory_Item::OnPointerExit(engine::ui::PointerEventData&) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (screen && screen->SelectItem && screen->TargetItem.get() == this) screen->TargetItem = {};
}

void CwarehouseInventory_Item::OnEndDrag(engine::ui::PointerEventData&) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (!screen || screen->SelectItem.get() != this) return;
    CwarehouseInventory_Item* target = screen->TargetItem.get();
    InventoryManager* inventory = InventoryManager::Instance();
    const bool drop =
        inventory && target && target != this && IsStillShown() && target->IsStillShown() && screen->IsSelectToTarget();
    screen->SelectItem = {};
    screen->TargetItem = {};
    if (engine::ui::Image* dragged = screen->TargetImage.get()) dragged->gameObject()->SetActive(false);
    screen->HideSelectSlot();
    if (!drop) {
        RefreshInfo();
        return;
    }
    const MoveOutcome outcome = WarehouseMoves::Drop(*inventory, place(), target->place());
    RefreshInfo();
    target->RefreshInfo();
    if (outcome.repacked) screen->RefreshBackpackItem();
}

void CwarehouseInventory_Item::OnPointerDoubleClick() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || !_Inventory_Item || _Inventory_Item->IsEmpty() || !IsStillShown()) return;
    const MoveOutcome outcome = WarehouseMoves::DoubleClick(*inventory, place());
    if (!outcome.repacked) return;
    if (CwarehouseUI* screen = CwarehouseUI::Instance()) screen->RefreshBackpackItem();
}
