#pragma once
// What the inventory screens share (the camp's warehouse, the raid's bag screen): drawing an item cell,
// the drag of a cell's item with the image that follows the pointer, the drop target, the equipment
// slots' highlight and the redraw of a storage list. The screens and their cells keep the fields of
// these names (SelectItem, TargetItem, TargetImage; QualityColorImage, IconImage, QuantityText,
// HealthSlider, Select, DefaultIcon, Slot, Type, TypeIndex) and call these with themselves.
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/Inventory_Item.hpp"
#include "raid/inventory/ItemTypes.hpp"

namespace item_cell_screen {

// The drawing parts of one cell.
struct CellView {
    engine::ui::Image* tint = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* quantity = nullptr;
    engine::ui::Slider* bar = nullptr;
    engine::GameObject* select = nullptr;
};
template <class Cell>
CellView ViewOf(const Cell& c) {
    return {c.QualityColorImage.get(), c.IconImage.get(), c.QuantityText.get(), c.HealthSlider.get(), c.Select.get()};
}

// An item: its icon in white over its quality's tint; a stack shows its size, a worn kind its
// durability bar.
void DrawItem(const CellView& view, const Inventory_Item& cell);
// No item: tint, bar, size and drop mark hidden; `defaultIcon` faintly when `withDefaultIcon`.
void DrawEmpty(const CellView& view, engine::ui::Sprite* defaultIcon, bool withDefaultIcon);

// A drag begins: the drag image takes the cell's icon at the pointer, the icon goes black, the select
// clip plays. Then the drag image follows the pointer; at the end it hides.
void LookDragged(engine::ui::Image* dragImage, engine::ui::Image* icon, engine::Vector2 at);
void FollowPointer(engine::ui::Image* dragImage, engine::Vector2 at);
void HideDragImage(engine::ui::Image* dragImage);

template <class Screen, class Cell>
void BeginDrag(Screen& screen, Cell& cell, engine::ui::PointerEventData& data) {
    LookDragged(screen.TargetImage.get(), cell.IconImage.get(), data.position);
    screen.SelectItem = &cell;
    screen.TargetItem = {};
    screen.ShowSelectSlot();
}
template <class Screen, class Cell>
void Drag(Screen& screen, Cell& cell, engine::ui::PointerEventData& data) {
    if (screen.SelectItem.get() == &cell) FollowPointer(screen.TargetImage.get(), data.position);
}
// While a drag runs, the cell under the pointer (not the dragged one) is the drop target.
template <class Screen, class Cell>
void Enter(Screen& screen, Cell& cell) {
    if (screen.SelectItem && screen.SelectItem.get() != &cell) screen.TargetItem = &cell;
}
template <class Screen, class Cell>
void Leave(Screen& screen, Cell& cell) {
    if (screen.SelectItem && screen.TargetItem.get() == &cell) screen.TargetItem = {};
}
// The drop of `cell`'s drag: the target when the screen allows the drop (asked before the drag state
// clears), else null; either way the drag state, its image and the highlights are cleared.
template <class Screen, class Cell>
Cell* EndDrag(Screen& screen, Cell& cell) {
    if (screen.SelectItem.get() != &cell) return nullptr;
    Cell* target = screen.TargetItem.get();
    const bool drop = target && target != &cell && cell.IsStillShown() && target->IsStillShown() &&
                      screen.IsSelectToTarget();
    screen.SelectItem = {};
    screen.TargetItem = {};
    HideDragImage(screen.TargetImage.get());
    screen.HideSelectSlot();
    return drop ? target : nullptr;
}

// The highlight of every equipment cell where the dragged item equips (with `shown`), or none.
template <class Screen>
void MarkSlots(Screen& screen, bool shown) {
    auto* dragged = screen.SelectItem.get();
    const InventoryItem* item =
        shown && dragged && dragged->_Inventory_Item ? dragged->_Inventory_Item->ItemData : nullptr;
    for (auto* group : {&screen.CostumeItems, &screen.WeaponItems, &screen.ArmorItems})
        for (const auto& ref : *group)
            if (auto* cell = ref.get()) cell->SetSelect(item && cell->Slot == item->_SlotType);
}

// Every equipment cell drawn again; with `markEquipment` their input told they are equipment slots.
template <class Screen>
void RefreshEquipment(Screen& screen, bool markEquipment) {
    for (auto* group : {&screen.CostumeItems, &screen.WeaponItems, &screen.ArmorItems})
        for (const auto& ref : *group)
            if (auto* cell = ref.get()) {
                cell->RefreshInfo();
                if (auto* input = cell->_InventoryCheckDragHandler.get(); input && markEquipment)
                    input->IsEquipment = true;
            }
}

// Whether a storage list may make a cell: logs when it has no template.
bool CanGrow(const engine::ObjectTemplate& prefab, const char* screen);
// A storage list of `count` entries of `slot`: its cells under the view's content, made from `prefab`
// as needed, each told its place and drawn. Only the cells beyond `count` are switched off; a reused cell
// stays on (switching it off would stop what runs on it).
template <class Cell>
void RefreshList(std::vector<engine::Ref<Cell>>& cells, engine::ui::ScrollRect* view,
                 const engine::ObjectTemplate& prefab, Inventory_SlotType slot, size_t count, const char* screen) {
    std::erase_if(cells, [](const engine::Ref<Cell>& c) { return !c; });
    for (size_t i = count; i < cells.size(); ++i) cells[i]->gameObject()->SetActive(false);
    engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content) return;
    for (size_t i = 0; i < count; ++i) {
        Cell* cell = i < cells.size() ? cells[i].get() : nullptr;
        if (!cell) {
            if (!CanGrow(prefab, screen)) return;
            engine::GameObject* made = engine::Instantiate(prefab, content);
            cell = made ? made->GetComponent<Cell>() : nullptr;
            if (!cell) return;
            cells.push_back(cell);
        }
        cell->gameObject()->SetActive(true);
        cell->Slot = slot;
        cell->Type = Inventory_ItemType::Common;
        cell->TypeIndex = int(i);
        cell->RefreshInfo();
    }
}

}  // namespace item_cell_screen
