#pragma once
// A buy button priced in one currency: it shows the currency's icon and the player's balance, is
// usable only while the balance covers the price, and on a click takes the price and raises Purchased.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/Currency.hpp"

namespace Corvane {

class UICurrencyButton : public engine::Component {
public:
    enum class DisableMode { Sprite = 0, Color = 1 };

    void OnEnable() override;
    void OnDisable() override;

    void Init(int price, CurrencyType type);
    // A new price in the same currency.
    void Init(int price);

    engine::Event<> Purchased;

    CurrencyType currencyType = CurrencyType::Coins;
    DisableMode disableMode = DisableMode::Sprite;
    engine::Ref<engine::ui::Sprite> activeButtonSprite;
    engine::Ref<engine::ui::Sprite> disabledButtonSprite;
    engine::Color activeButtonColor = engine::Color::white();
    engine::Color disabledButtonColor = engine::Color::white();
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    engine::Ref<engine::ui::Text> buttonText;
    engine::Ref<engine::ui::Image> currencyImage;
    engine::Ref<engine::ui::CanvasGroup> textAndIconCanvasGroup;

    int currentPrice() const { return currentPrice_; }
    bool isSubscribed() const { return changeListener_ != 0; }

private:
    void OnClick();
    void UpdateVisuals();
    void Subscribe();
    void Unsubscribe();
    Currency* currency() const;

    int currentPrice_ = 0;
    bool initialized_ = false;
    engine::ListenerId changeListener_ = 0;
    engine::ListenerId clickListener_ = 0;
};

}  // namespace Corvane
