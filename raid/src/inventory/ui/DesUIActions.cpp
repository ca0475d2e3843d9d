// The panel's actions: sell, repair, split and discard. Each changes the cells first; the coin
// operation that follows (sell and repair) saves once with the change already in the lists.
#include "engine/core/Log.hpp"
#include "inventory/Feedback.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/DesUI.hpp"
#include "raid/zarn/ZarnCore.hpp"

namespace {

const char* NoRoomMessage(int inventoryIndex) {
    switch (inventoryIndex) {
        case InventoryManager::BackpackCode: return "背包空间不足！";
        case InventoryManager::SafeBoxCode: return "保险箱空间不足！";
        default: return "仓库空间不足！";
    }
}

const char* AddFailedMessage(int inventoryIndex) {
    switch (inventoryIndex) {
        case InventoryManager::BackpackCode: return "背包空间异常！";
        case InventoryManager::SafeBoxCode: return "安全箱空间异常！";
        default: return "仓库空间异常！";
    }
}

void Refuse(const std::string& message) {
    feedback::PlaySound("错误");
    feedback::ShowMessage(message);
}

// The equipment list that holds an item of this kind.
InventoryList* EquipmentList(InventoryManager& inventory, Inventory_ItemType type) {
    switch (type) {
        case Inventory_ItemType::Weapon:
        case Inventory_ItemType::Medicine: return &inventory.WeaponItems;
        case Inventory_ItemType::Helmet:
        case Inventory_ItemType::Armour: return &inventory.ArmorItems;
        case Inventory_ItemType::Head:
        case Inventory_ItemType::Costume:
        case Inventory_ItemType::Backpack: return &inventory.CostumeItems;
        default: return nullptr;
    }
}

}  // namespace

InventoryCell* DesUI::ShownSlot(const char* action) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) {
        engine::Log::Error(std::string("[DesUI] ") + action + ": there is no inventory in this scene");
        return nullptr;
    }
    InventoryList* list = _InventoryIndex == EquipmentCode ? EquipmentList(*inventory, _Item->ItemData->_ItemType)
                                                           : inventory->Container(_InventoryIndex);
    // The lists may have changed under the panel (a sort, a move); acting on whatever now lies at the
    // index would pay for one item and take another.
    if (!list || _Index < 0 || size_t(_Index) >= list->size() || (*list)[size_t(_Index)] != _Item) {
        engine::Log::Warning(std::string("[DesUI] ") + action + ": " + _Item->ItemData->title() +
                             " is no longer in cell " + std::to_string(_Index) + " of container " +
                             std::to_string(_InventoryIndex) + "; nothing changes");
        return nullptr;
    }
    return &(*list)[size_t(_Index)];
}

void DesUI::RaiseChanged(int inventoryIndex) const {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    if (inventoryIndex == EquipmentCode)
        inventory->OnRefreshEquipmentEvent.Invoke();
    else
        inventory->RaiseContainerEvent(inventoryIndex);
}

void DesUI::出售() {
    if (!ByPlace().sell) return;
    InventoryCell* slot = ShownSlot("Sell");
    if (!slot) return Close();
    const int32_t value = _Item->GetCost();
    *slot = NewCell();
    InventoryManager::AddCost(value);
    feedback::PlaySound("出售");
    RaiseChanged(_InventoryIndex);
    Close();
}

void DesUI::修复() {
    if (!ByPlace().repair || !HasDurability(_Item->ItemData->_ItemType)) return;
    const std::string& title = _Item->ItemData->title();
    if (NeedsNoRepair(*_Item)) return Refuse(title + " 无需修复!");
    InventoryCell* slot = ShownSlot("Repair");
    if (!slot) return Close();
    const int32_t price = RepairPrice(*_Item);
    const int32_t health = _Item->Health;
    _Item->Health = _Item->ItemData->MaxDurability();
    // Short of coins: the payment has said so; the cell is as it was and the panel stays open.
    if (!InventoryManager::RemoveCost(price)) {
        _Item->Health = health;
        return;
    }
    RaiseChanged(_InventoryIndex);
    feedback::ShowMessage(title + " 修复完成!");
    feedback::PlaySound("修复");
    Close();
}

void DesUI::分割() {
    // Loot-container cells are offered the split but not split.
    if (!ByPlace().split || _InventoryIndex == TrophyCode) return;
    const InventoryItem* item = _Item->ItemData;
    // A single unit cannot be halved either: one half would be an item with no units.
    if (!item->IsStackable() || _Item->Quantity <= 1) return Refuse(item->title() + " 无法分割!");
    InventoryManager* inventory = InventoryManager::Instance();
    if (inventory && !inventory->IsAdd(_InventoryIndex)) return Refuse(NoRoomMessage(_InventoryIndex));
    if (!ShownSlot("Split")) return Close();
    const int32_t quantity = _Item->Quantity;
    const int32_t half = (quantity - (ZarnCore::IsOdd(quantity) ? 1 : 0)) / 2;
    // The split cell gives its half up first, so the event of the add sees both halves.
    _Item->Quantity = quantity - half;
    // The new half keeps the bought mark: a bought item never becomes craftable.
    if (!inventory->TryAddNew(_InventoryIndex, item, half, _Item->IsBuyShop)) {
        _Item->Quantity = quantity;
        return Refuse(AddFailedMessage(_InventoryIndex));
    }
    feedback::PlaySound("buttonSound");
    feedback::ShowMessage(item->title() + " 已分割!");
    Close();
}

void DesUI::销毁() {
    if (!ByPlace().discard) return;
    InventoryCell* slot = ShownSlot("Discard");
    if (!slot) return Close();
    feedback::PlaySound("错误");
    *slot = NewCell();
    RaiseChanged(_InventoryIndex);
    Close();
}
