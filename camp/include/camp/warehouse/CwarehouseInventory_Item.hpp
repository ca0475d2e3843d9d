#pragma once
// One cell of the warehouse screen: an equipment slot or a cell of the backpack, safe box or warehouse.
// It shows entry `TypeIndex` of the inventory list of its kind and holds no item state of its own. A
// click opens the item panel; drags and double clicks move items (the rules are WarehouseMoves'). Every
// move first checks that the list entry is still the cell this one shows, so a sort or another move
// that got there first is never undone by a stale cell.
#include "camp/warehouse/WarehouseMoves.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/ItemTypes.hpp"
#include "raid/inventory/ui/InventoryCheckDragHandler.hpp"

class CwarehouseInventory_Item : public engine::Component,
                                 public engine::ui::IPointerEnterHandler,
                                 public engine::ui::IPointerExitHandler {
public:
    // --- hooks
    void OnPointerEnter(engine::ui::PointerEventData& data) override;  // the drop target while a drag runs
    void OnPointerExit(engine::ui::PointerEventData& data) override;

    // --- operations
    void RefreshInfo();
    // Writes `item` into this cell's list entry.
    void SetInfo(InventoryCell item);
    // The handlers bound to the cell's pointer input.
    void OnPointerClick();
    void OnBeginDrag(engine::ui::PointerEventData& data);
    void OnDrag(engine::ui::PointerEventData& data);
    void OnEndDrag(engine::ui::PointerEventData& data);
    void OnPointerDoubleClick();

    // --- read-only
    CellPlace place() const { return CellPlace{Slot, TypeIndex}; }
    // The list entry is still the cell shown; else the cell redraws (logged) and the caller stops.
    bool IsStillShown();
    // The drop target's mark.
    void SetSelect(bool shown);

    // --- editor fields and state
    Inventory_SlotType Slot = Inventory_SlotType::Backpack;
    Inventory_ItemType Type = Inventory_ItemType::Common;
    int TypeIndex = 0;
    engine::Ref<engine::ui::Sprite> DefaultIcon;  // shown faintly in an empty cell
    engine::Ref<engine::ui::Image> QualityColorImage, IconImage;
    engine::Ref<engine::ui::Slider> HealthSlider;
    engine::Ref<engine::ui::Text> QuantityText;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<InventoryCheckDragHandler> _InventoryCheckDragHandler;
    InventoryCell _Inventory_Item;  // the cell shown; none before the first refresh
};
