#pragma once
// The shop panel: the items of one category at a time (ShopCatalogue), sold for camp coins straight
// into the warehouse (ShopItem). It always opens on the first category; closing saves the inventory.
#include <vector>

#include "camp/shop/ShopItem.hpp"
#include "camp/shop/ShopTypeButton.hpp"
#include "camp/ui/CampPanel.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "raid/inventory/ui/CostPanel.hpp"

class ShopUI : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // Instance; hidden; binds the exit button; the coins follow the inventory
    void OnDestroy() override;

    // --- operations
    void Open();
    void Exit();
    void RefreshItem(int Index);
    void RefreshCost();

    // --- read-only
    static ShopUI* Instance();
    const CampPanel& panel() const { return panel_; }
    int category() const { return category_; }

    // --- editor fields and state
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    std::vector<engine::Ref<engine::GameObject>> Frames;
    engine::Ref<engine::ui::ScrollRect> ItemScrollRect;
    engine::Ref<engine::ui::Button> ExitButton;
    engine::Ref<CostPanel> _CostPanel;
    engine::ObjectTemplate ItemPrefab;
    std::vector<engine::Ref<ShopItem>> ShopItems;
    std::vector<engine::Ref<ShopTypeButton>> ShopTypeButtons;

private:
    CampPanel panel_;
    int category_ = 0;
};
