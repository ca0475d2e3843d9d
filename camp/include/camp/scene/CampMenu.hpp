#pragma once
// The camp's own controls: one button per camp screen, the coins, and the places that the leaderboard
// board and the newcomer reward fill. A screen wires itself by name:
//
//   CampMenu::Instance()->Button(CampMenu::ShopButton)->onClick.Add(shop, [shop] { shop->Open(); });
//
// A button nothing is wired to does nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "raid/inventory/ui/CostPanel.hpp"

class CampMenu : public engine::Component {
public:
    // The buttons, by the screen they open.
    static constexpr const char* WarehouseButton = "WarehouseButton";
    static constexpr const char* MapButton = "MapButton";
    static constexpr const char* ShopButton = "ShopButton";
    static constexpr const char* WorkshopButton = "WorkshopButton";
    static constexpr const char* SupplyButton = "SupplyButton";
    static constexpr const char* GiftCodeButton = "GiftCodeButton";
    // The places other screens fill with their own content.
    static constexpr const char* RecordBlackboardPlace = "RecordBlackboard";
    static constexpr const char* NewcomerRewardPlace = "NewcomerReward";

    // --- hooks
    void Awake() override;  // Instance = this
    void Start() override;  // the coins follow the inventory
    void OnDestroy() override;

    // --- read-only
    static CampMenu* Instance();
    // The button or place of that name; null (logged) when the camp has none.
    engine::ui::Button* Button(std::string_view name) const;
    engine::Transform* Place(std::string_view name) const;

    // --- editor fields
    struct Named {
        std::string name;
        engine::Ref<engine::GameObject> object;
    };
    std::vector<Named> Buttons;
    std::vector<Named> Places;
    engine::Ref<CostPanel> _CostPanel;

private:
    engine::GameObject* Find(const std::vector<Named>& list, std::string_view name, const char* what) const;
};
