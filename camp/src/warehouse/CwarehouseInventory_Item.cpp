/*
 * One cell of the warehouse screen: it draws the inventory entry at its place and turns pointer
 * input into moves. The cell keeps the handle it last drew, and before a drag or double click it
 * compares that with the list; on a mismatch it redraws instead of moving. Drag state lives in the
 * screen, shared by all cells, while WarehouseMoves changes the lists by place.
 */
#include "camp/warehouse/CwarehouseInventory_Item.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/warehouse/CwarehouseUI.hpp"
#include "engine/core/Log.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/DesUI.hpp"
#include "raid/inventory/ui/ItemCellScreen.hpp"

namespace {

using Slot = Inventory_SlotType;

int ContainerCode(Slot slot) {
    switch (slot) {
        case Slot::Backpack: return InventoryManager::BackpackCode;
        case Slot::SafeBox: return InventoryManager::SafeBoxCode;
        case Slot::Cwarehouse: return InventoryManager::CwarehouseCode;
        // Slots outside the three storages share one code.
        default: return DesUI::EquipmentCode;
    }
}

}  // namespace

void CwarehouseInventory_Item::SetSelect(bool shown) {
    if (engine::GameObject* mark = Select.get()) mark->SetActive(shown);
}

void CwarehouseInventory_Item::SetInfo(InventoryCell item) {
    InventoryManager* inventory = InventoryManager::Instance();
    // Only the list entry changes here. The cell shows the new item at its next RefreshInfo, and
    // until then IsStillShown turns moves away.
    if (InventoryCell* entry = inventory ? WarehouseMoves::EntryOf(*inventory, place()) : nullptr)
        *entry = std::move(item);
}

// More than a test: on a mismatch it logs and redraws the cell, so callers simply return on false.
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
    // Dropped first, so a place the list no longer has is drawn empty instead of keeping its last
    // item.
    _Inventory_Item.reset();
    CwarehouseUI* screen = CwarehouseUI::Instance();
    if (InventoryCheckDragHandler* input = _InventoryCheckDragHandler.get()) {
        input->_ScrollRect = WarehouseMoves::IsEquipment(Slot) || !screen ? nullptr : screen->ScrollRectOf(Slot);
        input->IsOnScrollRect = true;
    }
    InventoryManager* inventory = InventoryManager::Instance();
    InventoryCell* entry = inventory ? WarehouseMoves::EntryOf(*inventory, place()) : nullptr;
    if (entry) _Inventory_Item = *entry;

    if (const Inventory_Item* cell = _Inventory_Item.get(); cell && !cell->IsEmpty())
        item_cell_screen::DrawItem(item_cell_screen::ViewOf(*this), *cell);
    else
        item_cell_screen::DrawEmpty(item_cell_screen::ViewOf(*this), DefaultIcon.get(), true);
}

void CwarehouseInventory_Item::OnPointerClick() {
    if (!_Inventory_Item || _Inventory_Item->IsEmpty()) return;
    if (DesUI* panel = DesUI::Instance()) panel->Open(_Inventory_Item, ContainerCode(Slot), TypeIndex, false, false);
    camp_sounds::Play("buttonSound");
}

// ------------------------------------------------------------------ dragging

void CwarehouseInventory_Item::OnBeginDrag(engine::ui::PointerEventData& data) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    // IsStillShown comes last because it warns and redraws; an empty cell is turned away silently
    // before that.
    if (!screen || !_Inventory_Item || _Inventory_Item->IsEmpty() || !IsStillShown()) return;
    item_cell_screen::BeginDrag(*screen, *this, data);
}

void CwarehouseInventory_Item::OnDrag(engine::ui::PointerEventData& data) {
    if (CwarehouseUI* screen = CwarehouseUI::Instance()) item_cell_screen::Drag(*screen, *this, data);
}

void CwarehouseInventory_Item::OnPointerEnter(engine::ui::PointerEventData&) {
    if (CwarehouseUI* screen = CwarehouseUI::Instance()) item_cell_screen::Enter(*screen, *this);
}

void CwarehouseInventory_Item::OnPointerExit(engine::ui::PointerEventData&) {
    if (CwarehouseUI* screen = CwarehouseUI::Instance()) item_cell_screen::Leave(*screen, *this);
}

void CwarehouseInventory_Item::OnEndDrag(engine::ui::PointerEventData&) {
    CwarehouseUI* screen = CwarehouseUI::Instance();
    // Only the cell the screen holds as SelectItem finishes a drag; end events of other cells stop
    // here.
    if (!screen || screen->SelectItem.get() != this) return;
    // Called before the target and inventory are checked, so the drag ends even when nothing can
    // be moved.
    CwarehouseInventory_Item* target = item_cell_screen::EndDrag(*screen, *this);
    InventoryManager* inventory = InventoryManager::Instance();
    if (!target || !inventory) {
        RefreshInfo();
        return;
    }
    const MoveOutcome outcome = WarehouseMoves::Drop(*inventory, place(), target->place());
    RefreshInfo();
    target->RefreshInfo();
    // A changed backpack re-packs whole lists, so redrawing the two cells is not enough.
    if (outcome.repacked) screen->RefreshBackpackItem();
}

void CwarehouseInventory_Item::OnPointerDoubleClick() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || !_Inventory_Item || _Inventory_Item->IsEmpty() || !IsStillShown()) return;
    const MoveOutcome outcome = WarehouseMoves::DoubleClick(*inventory, place());
    // Plain moves raise the list events that redraw the screen. After a re-pack DoubleClick itself
    // raises no list event, so the lists are redrawn below.
    if (!outcome.repacked) return;
    if (CwarehouseUI* screen = CwarehouseUI::Instance()) screen->RefreshBackpackItem();
}
