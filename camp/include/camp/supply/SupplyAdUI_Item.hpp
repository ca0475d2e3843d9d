#pragma once
// One supply row: a bundle's name, its items with their quantities, and the button that shows a
// rewarded advert for it. The reward puts each item into the warehouse, or pays its value in coins
// when it does not fit, saves, and only then records the claim ("IsGet", or "NewcomerReward" for the
// newcomer's row), so a crash between the two can cost the claim but never the items. A reward that
// arrives once the row is gone, hidden or showing another bundle pays nothing.
#include <cstdint>

#include "camp/selectmap/SelectMapUIDropItem.hpp"
#include "camp/supply/SupplyAdClass.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

class SupplyAdUI_Item : public engine::Component {
public:
    static constexpr const char* GetCaption = "获取补给<sprite=1>";
    static constexpr const char* LimitCaption = "每日上限";

    // --- hooks
    void Awake() override;  // binds OnClick; a newcomer row loads its own bundle

    // --- operations
    void LoadAD(const SupplyAdClass& adClass);
    void OnClick();
    void GetAd();

    // --- editor fields and state
    bool IsNewcomerReward = false;
    engine::Ref<engine::GameObject> NewcomerRewardUI;
    engine::Ref<engine::ui::Text> NameText, GetButtonText;
    engine::Ref<engine::ui::Button> GetButton;
    std::vector<engine::Ref<SelectMapUIDropItem>> SelectMapUIDropItems;
    SupplyAdClass AdClass;

private:
    uint64_t loads_ = 0;  // which LoadAD the row shows, so a late reward knows its bundle is gone
};
