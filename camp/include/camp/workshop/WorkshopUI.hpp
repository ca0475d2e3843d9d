#pragma once
// The workshop screen: the backpack, safe-box and warehouse cells beside a row of input slots. Crafting
// (WorkshopCraft) checks the picked cells again, then takes them, rolls the quality, adds the result
// and saves, all in one step; the box animation that follows only shows what was made, so leaving the
// camp while it plays loses nothing. Without a crafting box the animation is skipped. A rewarded advert
// switches the odds to the luck table until the screen opens again.
#include <vector>

#include "camp/ui/CampPanel.hpp"
#include "camp/workshop/WorkshopCraft.hpp"
#include "camp/workshop/WorkshopSlotUI_Item.hpp"
#include "camp/workshop/WorkshopUI_Item.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/inventory/ui/CostPanel.hpp"

class WorkshopUI : public engine::Component {
public:
    static constexpr const char* LuckCaption = "运气加成<sprite=1>";
    static constexpr const char* LuckUsedCaption = "运气已加成<sprite=1>";

    // --- hooks
    void Awake() override;  // Instance; hidden; binds its buttons and the inventory's events
    void OnDestroy() override;

    // --- operations
    void Open();
    void Exit();
    void 合成();      // craft
    void 广告运气();  // the luck bonus, the advert's reward
    void RefreshBackpackItem();
    void RefreshCost();
    // Redraws the list cell showing that entry.
    void RefreshCell(int inventoryIndex, int itemIndex);

    // --- read-only
    static WorkshopUI* Instance();
    const CampPanel& panel() const { return panel_; }
    bool crafting() const { return crafting_; }
    WorkshopSlotUI_Item* SlotHolding(int inventoryIndex, int itemIndex) const;
    WorkshopSlotUI_Item* FirstEmptySlot() const;

    // --- editor fields and state
    bool Luck = false;
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    std::vector<engine::Ref<engine::GameObject>> Frames;
    engine::Ref<engine::ui::ScrollRect> BackpackScrollRect, SafeBoxScrollRect, CwarehouseScrollRect;
    engine::Ref<engine::ui::Button> 合成Button, 广告运气Button, ExitButton;
    engine::Ref<engine::ui::Text> 广告运气Text;
    engine::Ref<CostPanel> _CostPanel;
    engine::Ref<engine::ui::Text> BackpackIndexText, SafeBoxIndexText, CwarehouseIndexText;
    std::vector<engine::Ref<engine::ui::Image>> Icon;  // one flying icon per slot
    engine::Ref<engine::ui::Image> OutIcon, OutIcon_QualityColor;
    engine::ObjectTemplate WorkshopInventory_ItemPrefab;
    std::vector<engine::Ref<WorkshopSlotUI_Item>> SelectItems;
    std::vector<engine::Ref<WorkshopUI_Item>> BackpackItems, SafeBoxItems, CwarehouseItems;

private:
    std::vector<engine::Ref<WorkshopUI_Item>>& CellsOf(int inventoryIndex);
    void RefreshList(int inventoryIndex);
    void ResetResult();
    void Finish(const WorkshopCraft::Result& result);
    engine::Routine Crafting(WorkshopCraft::Result result, std::vector<engine::Ref<engine::ui::Sprite>> sprites);

    CampPanel panel_;
    bool crafting_ = false;
    std::vector<Corvane::TweenCasePtr> tweens_;
};
