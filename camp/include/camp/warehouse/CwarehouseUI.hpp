#pragma once
// The warehouse screen: the worn equipment, the backpack, the safe box and the warehouse as grids of
// cells, the coins and the turnable preview model. Items are inspected (the item panel), moved (drags
// and double clicks), sorted, and common items sold in bulk; the warehouse grows by paid expansion. The
// screen holds no item state: everything lives in InventoryManager, and the cells redraw from it.
//
// Moves save as they happen (WarehouseMoves); closing the screen saves once more, as every camp panel
// does.
#include <cstdint>
#include <vector>

#include "camp/ui/CampPanel.hpp"
#include "camp/warehouse/CwarehouseInventory_Item.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/inventory/ui/CostPanel.hpp"

class CwarehouseUI : public engine::Component {
public:
    static constexpr int DilatationStep = 6;  // cells per expansion
    static constexpr int MaxCwarehouseCells = 120;
    static constexpr int64_t DilatationStepPrice = 500000;

    enum SaleMode { SaleBackpack = 1, SaleCwarehouse = 2 };

    // --- hooks
    void Awake() override;  // Instance; hides itself and the expansion panel; binds buttons and listeners
    void OnDestroy() override;

    // --- operations, bound to the screen's controls
    void Open();
    void Exit();
    void BackpackSort();
    void CwarehouseSort();
    void OpenDilatation();
    void 扩容();  // expand by six cells
    void ExitDilatation();
    void 打开一键出售UI(int mode);  // shows the sale confirmation for the backpack (1) or the warehouse (2)
    void 一键出售();                // sells every common item of the chosen container
    void SetPoseRotation(engine::Vector2 delta);  // turns the preview model by half the drag's x, in degrees
    void ResetPoseRotation();                     // turns it back over 0.5 s

    // --- the inventory's listeners
    void RefreshBackpackItem();  // rebuilds the three lists
    void RefreshEquipmentEvent();
    void RefreshCost();

    // --- drag state (the cells drive it)
    bool IsSelectToTarget();
    void ShowSelectSlot();
    void HideSelectSlot();
    // The screen's list of cells and scroll view for a storage kind; null for other kinds.
    std::vector<engine::Ref<CwarehouseInventory_Item>>* CellsOf(Inventory_SlotType slot);
    engine::ui::ScrollRect* ScrollRectOf(Inventory_SlotType slot) const;

    // --- read-only
    static CwarehouseUI* Instance();
    // The price of six more cells for a warehouse of `cells` cells: 500000 per whole six cells beyond the
    // first six, and never less than the first real step (500000).
    static int64_t DilatationPrice(int cells);
    const CampPanel& panel() const { return panel_; }
    const CampPanel& dilatationPanel() const { return dilatation_; }

    // --- editor fields and state
    engine::Ref<CwarehouseInventory_Item> SelectItem, TargetItem;
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    engine::Ref<engine::ui::Image> TargetImage;
    std::vector<engine::Ref<engine::GameObject>> Frames;
    engine::Ref<engine::ui::ScrollRect> BackpackScrollRect, SafeBoxScrollRect, CwarehouseScrollRect;
    engine::Ref<engine::ui::Button> ExitButton, BackpackSortButton, CwarehouseSortButton;
    engine::Ref<engine::ui::Button> Cwarehouse扩容Button;
    engine::Ref<CostPanel> _CostPanel;
    engine::Ref<engine::ui::Text> BackpackIndexText, SafeBoxIndexText, CwarehouseIndexText;
    int 出售代码 = 0;
    engine::Ref<engine::GameObject> 一键出售UI;
    engine::Ref<engine::ui::Button> 一键出售UIButton;
    engine::Ref<engine::ui::CanvasGroup> DilatationCanvasGroup;
    engine::Ref<engine::ui::Text> DilatationQuantityText, DilatationDesText;
    engine::Ref<engine::ui::Button> Dilatation扩容Button;
    engine::Ref<engine::ui::Text> Dilatation扩容ButtonText;
    engine::ObjectTemplate CwarehouseInventory_ItemPrefab;
    std::vector<engine::Ref<CwarehouseInventory_Item>> CostumeItems, WeaponItems, ArmorItems;
    std::vector<engine::Ref<CwarehouseInventory_Item>> BackpackItems, SafeBoxItems, CwarehouseItems;
    Corvane::TweenCasePtr ResetPoseRotationTween;

private:
    void RefreshList(Inventory_SlotType slot, const InventoryList& entries);
    void RefreshEquipment(bool markEquipment);
    CampPanel panel_;
    CampPanel dilatation_;
    bool listening_ = false;
};
