/*
 * Runs the warehouse screen: the three storage lists and the worn equipment, with sorting, paid
 * expansion, a one-click sale and a preview model that can be turned. The inventory lists are the
 * source, and the cells are rebuilt to match their length. Awake subscribes to the inventory's
 * events, so changes raised there reach the redraw methods, even while the screen is hidden. A
 * drag keeps its ends in SelectItem and TargetItem, and IsSelectToTarget judges the pair. Closing
 * saves the inventory.
 */
#include "camp/warehouse/CwarehouseUI.hpp"

#include <algorithm>
#include <climits>

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/messages/MessageUI.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/ItemCellScreen.hpp"

namespace {

using Slot = Inventory_SlotType;

engine::Ref<CwarehouseUI>& Live() { return camp_screen::Live<CwarehouseUI>(); }
using camp_screen::Bind;

std::string Cells(size_t n) { return std::to_string(n) + "格"; }

}  // namespace

CwarehouseUI* CwarehouseUI::Instance() { return Live().get(); }

// Each full step of cells beyond the first costs one DilatationStepPrice. With steps of 6, 30
// cells make five steps and cost four prices; 35 cells cost the same, as the division drops the
// remainder. Anything up to 17 cells costs one price.
int64_t CwarehouseUI::DilatationPrice(int cells) {
    // Below twelve cells the plain formula would give nothing or pay the player: those counts cost the
    // first step.
    const int64_t steps = std::max<int64_t>(cells / DilatationStep, 2);
    return steps * DilatationStepPrice - DilatationStepPrice;
}

void CwarehouseUI::Awake() {
    Live() = this;
    panel_.group = SelfCanvasGroup;
    panel_.frames = Frames;
    dilatation_.group = DilatationCanvasGroup;
    dilatation_.HideNow();
    if (engine::GameObject* sale = 一键出售UI.get()) sale->SetActive(false);
    if (engine::ui::Image* icon = TargetImage.get()) icon->gameObject()->SetActive(false);
    Bind(ExitButton, this, &CwarehouseUI::Exit);
    Bind(BackpackSortButton, this, &CwarehouseUI::BackpackSort);
    Bind(CwarehouseSortButton, this, &CwarehouseUI::CwarehouseSort);
    Bind(Cwarehouse扩容Button, this, &CwarehouseUI::OpenDilatation);
    Bind(Dilatation扩容Button, this, &CwarehouseUI::扩容);
    Bind(一键出售UIButton, this, &CwarehouseUI::一键出售);
    // Without an inventory at this moment nothing is subscribed, and the screen then redraws only
    // through its own calls.
    if (InventoryManager* inventory = InventoryManager::Instance()) {
        // Tied to this screen, so they go with it; they stay while the screen is hidden.
        for (engine::Event<>* list : {&inventory->OnRefreshBackpackEvent, &inventory->OnRefreshSafeBoxEvent,
                                      &inventory->OnRefreshCwarehouseEvent})
            list->Add(this, [this] { RefreshBackpackItem(); });
        inventory->OnRefreshEquipmentEvent.Add(this, [this] { RefreshEquipmentEvent(); });
        inventory->OnCostEvent.Add(this, [this] { RefreshCost(); });
    }
    panel_.HideNow();
}

void CwarehouseUI::OnDestroy() {
    // Left alone when another screen has taken the entry since.
    if (Live().get() == this) Live() = {};
}

// ------------------------------------------------------------------ opening and closing

void CwarehouseUI::Open() {
    // Exit hides neither this icon nor the expansion panel, so both are reset before the screen
    // shows again.
    if (engine::ui::Image* icon = TargetImage.get()) icon->gameObject()->SetActive(false);
    dilatation_.HideNow();
    camp_sounds::Play("buttonSound");
    // Runs when the fade-in ends, while the group still refuses input, so the cells match the
    // lists before the first click.
    panel_.Open(*this, [this] {
        for (engine::ui::ScrollRect* view :
             {BackpackScrollRect.get(), SafeBoxScrollRect.get(), CwarehouseScrollRect.get()})
            if (view) view->SetVerticalNormalizedPosition(1.0f);
        // Opening passes true; redraws caused by the equipment event pass false.
        RefreshEquipment(true);
        RefreshBackpackItem();
        RefreshCost();
    });
}

void CwarehouseUI::Exit() {
    camp_sounds::Play("buttonSound");
    // Close ignores a panel that is already closing, so a second Exit during the fade does not
    // save twice.
    panel_.Close(*this, [] {
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
    });
}

// ------------------------------------------------------------------ lists

std::vector<engine::Ref<CwarehouseInventory_Item>>* CwarehouseUI::CellsOf(Inventory_SlotType slot) {
    switch (slot) {
        case Slot::Backpack: return &BackpackItems;
        case Slot::SafeBox: return &SafeBoxItems;
        case Slot::Cwarehouse: return &CwarehouseItems;
        default: return nullptr;
    }
}

engine::ui::ScrollRect* CwarehouseUI::ScrollRectOf(Inventory_SlotType slot) const {
    switch (slot) {
        case Slot::Backpack: return BackpackScrollRect.get();
        case Slot::SafeBox: return SafeBoxScrollRect.get();
        case Slot::Cwarehouse: return CwarehouseScrollRect.get();
        default: return nullptr;
    }
}

// The slot must be Backpack, SafeBox or Cwarehouse: CellsOf gives null for the rest, and its
// result is dereferenced here.
void CwarehouseUI::RefreshList(Inventory_SlotType slot, const InventoryList& entries) {
    item_cell_screen::RefreshList(*CellsOf(slot), ScrollRectOf(slot), CwarehouseInventory_ItemPrefab, slot,
                                  entries.size(), "Cwarehouse");
}

// All three lists are redrawn whichever event came, since one move can touch two of them.
void CwarehouseUI::RefreshBackpackItem() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    RefreshList(Slot::Backpack, inventory->BackpackItems);
    RefreshList(Slot::SafeBox, inventory->SafeBoxItems);
    RefreshList(Slot::Cwarehouse, inventory->CwarehouseItems);
    // The lists hold empty cells too, so these texts show capacity, not the number of items held.
    if (engine::ui::Text* t = BackpackIndexText.get()) t->SetText(Cells(inventory->BackpackItems.size()));
    if (engine::ui::Text* t = SafeBoxIndexText.get()) t->SetText(Cells(inventory->SafeBoxItems.size()));
    if (engine::ui::Text* t = CwarehouseIndexText.get()) t->SetText(Cells(inventory->CwarehouseItems.size()));
}

void CwarehouseUI::RefreshEquipment(bool markEquipment) { item_cell_screen::RefreshEquipment(*this, markEquipment); }

void CwarehouseUI::RefreshEquipmentEvent() { RefreshEquipment(false); }

void CwarehouseUI::RefreshCost() { camp_screen::ShowCoins(_CostPanel); }

// ------------------------------------------------------------------ sorting and expansion

void CwarehouseUI::BackpackSort() {
    // The backpack has no sort call of its own here: refreshing its capacity re-packs the list.
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->RefreshBackpackCapacity();
    RefreshBackpackItem();
    camp_sounds::Play("buttonSound");
}

void CwarehouseUI::CwarehouseSort() {
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->SortCwarehouse();
    RefreshBackpackItem();
    camp_sounds::Play("buttonSound");
}

void CwarehouseUI::OpenDilatation() {
    InventoryManager* inventory = InventoryManager::Instance();
    camp_sounds::Play("buttonSound");
    const int n = inventory ? int(inventory->CwarehouseItems.size()) : 0;
    if (engine::ui::Text* t = DilatationQuantityText.get()) t->SetText(Cells(size_t(n)));
    const bool full = n >= MaxCwarehouseCells;
    // With 30 cells and a step of 6 this promises 36. At MaxCwarehouseCells only the texts change;
    // 扩容 itself turns the click away.
    if (engine::ui::Text* t = DilatationDesText.get())
        t->SetText(full ? "已达到最大容量！" : "提升至 " + Cells(size_t(n + DilatationStep)));
    // The price is for display. 扩容 works it out again from the cell count at the time of the
    // click.
    if (engine::ui::Text* t = Dilatation扩容ButtonText.get())
        t->SetText(full ? "无法扩容"
                        : "扩容+6格（" + Corvane::CurrencyHelper::Format(int(DilatationPrice(n))) + "<sprite=0>）");
    dilatation_.Open(*this);
}

void CwarehouseUI::ExitDilatation() {
    camp_sounds::Play("buttonSound");
    dilatation_.Close(*this);
}

void CwarehouseUI::扩容() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    const int n = int(inventory->CwarehouseItems.size());
    if (n >= MaxCwarehouseCells) return;
    const int64_t price = DilatationPrice(n);
    // RemoveCost takes an int, so a price outside that range must stop here before the cast.
    if (price < 0 || price > INT_MAX) return;
    // Payment comes before the new cells, so a refusal leaves the warehouse as it was.
    if (!InventoryManager::RemoveCost(int(price))) return;  // the inventory says why
    inventory->AddCwarehouseItem(DilatationStep);
    dilatation_.Close(*this);
    Corvane::MessageUI::ShowMessage("仓库容量提升!");
}

// ------------------------------------------------------------------ one-click sale

void CwarehouseUI::打开一键出售UI(int mode) {
    // Chooses the list that 一键出售 will sell from. The value remains after a sale; anything but
    // SaleBackpack or SaleCwarehouse makes that button do nothing.
    出售代码 = mode;
    if (engine::GameObject* sale = 一键出售UI.get()) sale->SetActive(true);
}

void CwarehouseUI::一键出售() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || (出售代码 != SaleBackpack && 出售代码 != SaleCwarehouse)) return;
    InventoryList& list = 出售代码 == SaleBackpack ? inventory->BackpackItems : inventory->CwarehouseItems;
    // Must belong to the same container as `list`, so that its listeners redraw what was sold.
    engine::Event<>& changed =
        出售代码 == SaleBackpack ? inventory->OnRefreshBackpackEvent : inventory->OnRefreshCwarehouseEvent;
    // Only what the coins can still take is sold; the rest stays where it is.
    const int64_t room = int64_t(INT_MAX) - std::max(inventory->Cost, 0);
    // With a Cost of 2147483000, room is 647: a cell worth 500 is sold, the next one worth 200 is
    // held back, and a later one worth 100 still goes.
    int64_t proceeds = 0;
    bool heldBack = false;
    for (InventoryCell& cell : list) {
        // Items of a type other than Common are passed over and do not count as held back.
        if (!cell || cell->IsEmpty() || cell->ItemData->_ItemType != Inventory_ItemType::Common) continue;
        const int64_t value = std::max<int64_t>(0, int64_t(cell->ItemData->Cost) * cell->Quantity);
        if (proceeds + value > room) {
            heldBack = true;
            continue;
        }
        proceeds += value;
        // Replaced, not erased: the list keeps its length, and the loop's iterators stay valid.
        cell = NewCell();
        // Listeners run inside the loop, once for each sold cell, so none of them may resize this
        // list.
        changed.Invoke();
    }
    // The sum never passes `room`, so it fits an int and so does the new coin total. A sale of
    // nothing still arrives here, with 0.
    InventoryManager::AddCost(int(proceeds));
    camp_sounds::Play("出售");
    Corvane::MessageUI::ShowMessage("出售可卖物品获得：" + std::to_string(proceeds) + "<sprite=0>");
    if (heldBack) Corvane::MessageUI::ShowMessage("营地币已达上限，其余物品未出售");
    if (engine::GameObject* sale = 一键出售UI.get()) sale->SetActive(false);
}

// ------------------------------------------------------------------ the preview model

void CwarehouseUI::SetPoseRotation(engine::Vector2 delta) { PoseCharacter::Turn(ResetPoseRotationTween, delta.x); }

// Works on the same tween that SetPoseRotation hands over when the model is turned.
void CwarehouseUI::ResetPoseRotation() { PoseCharacter::TurnBack(ResetPoseRotationTween); }

// ------------------------------------------------------------------ drag state

bool CwarehouseUI::IsSelectToTarget() {
    // False while either end of the drag or the inventory is missing; otherwise the two places
    // decide, not what the cells last drew.
    InventoryManager* inventory = InventoryManager::Instance();
    CwarehouseInventory_Item* s = SelectItem.get();
    CwarehouseInventory_Item* t = TargetItem.get();
    return inventory && s && t && WarehouseMoves::MayDrop(*inventory, s->place(), t->place());
}

void CwarehouseUI::ShowSelectSlot() { item_cell_screen::MarkSlots(*this, true); }

void CwarehouseUI::HideSelectSlot() { item_cell_screen::MarkSlots(*this, false); }
