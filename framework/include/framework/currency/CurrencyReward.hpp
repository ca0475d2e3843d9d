#pragma once
// A reward of currency: each entry adds its amount to its currency, and shows its icon and amount.
// The amounts are paid the moment the reward is applied; the optional fly-in cloud of icons only
// shows it, so nothing is lost when the cloud cannot play or is cut short.
#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/Currency.hpp"
#include "framework/currency/Reward.hpp"

namespace Corvane {

class CurrencyReward : public Reward {
public:
    struct Entry {
        CurrencyType currencyType = CurrencyType::Coins;
        int amount = 0;
        engine::Ref<engine::ui::Image> currencyImage;
        engine::Ref<engine::ui::Text> amountText;
        std::string textFormating = "x{0}";
        bool formatTheNumber = false;
    };

    // Each entry's image shows its currency's icon and its text the amount.
    void Init() override;
    void ApplyReward() override;

    std::vector<Entry> currencies;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = 10;
    engine::Ref<engine::ui::RectTransform> currencyCloudSpawnPoint;
    engine::Ref<engine::ui::RectTransform> currencyCloudTargetPoint;
};

}  // namespace Corvane
