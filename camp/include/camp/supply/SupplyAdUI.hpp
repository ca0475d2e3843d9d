#pragma once
// The supply panel: a row per bundle, each granted for a rewarded advert. Players whose total worth
// (coins and everything stored) is above one million coins may claim once per calendar day ("IsGet"
// holds the month and day of the last claim, "{month}-{day}"); poorer players claim without that limit.
#include <string>
#include <vector>

#include "camp/supply/SupplyAdClass.hpp"
#include "camp/supply/SupplyAdUI_Item.hpp"
#include "camp/ui/CampPanel.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "raid/inventory/InventoryManager.hpp"

class SupplyAdUI : public engine::Component {
public:
    static constexpr const char* IsGetKey = "IsGet";
    static constexpr const char* NewcomerRewardKey = "NewcomerReward";
    static constexpr int32_t DailyLimitWorth = 1000000;

    // --- hooks
    void Awake() override;  // Instance; hidden; binds the exit button
    void OnDestroy() override;

    // --- operations
    void Open();
    void Exit();

    // --- read-only
    static SupplyAdUI* Instance();
    const CampPanel& panel() const { return panel_; }
    // Today's month and day as "IsGet" stores them.
    static std::string Today();
    // Claimed today by a player worth more than the limit.
    static bool DailyLimitReached(const InventoryManager& inventory);

    // --- editor fields and state
    std::vector<SupplyAdClass> SupplyAdClasses;
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    std::vector<engine::Ref<engine::GameObject>> Frames;
    engine::Ref<engine::Transform> ContentFrame;
    engine::Ref<engine::ui::Button> ExitButton;
    engine::ObjectTemplate ItemPrefab;
    std::vector<engine::Ref<SupplyAdUI_Item>> SupplyAdUI_Items;

private:
    CampPanel panel_;
};
