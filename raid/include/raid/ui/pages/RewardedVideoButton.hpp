#pragma once
// The revive button of the game-over page: it either plays a rewarded video (when the template advert
// facade has no settings, or its settings serve rewarded videos) or takes a price in template currency.
// Its callback gets the outcome: the reward earned, or the price paid.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/currency/CurrencyAmount.hpp"

class RewardedVideoButton : public engine::Component {
public:
    void OnDestroy() override;

    void Init(Corvane::SimpleBoolCallback completeCallback, Corvane::CurrencyAmount currencyPrice);
    // Advert content, or the price with the background that says whether the balance covers it.
    void Redraw();
    // Button sound; the video (its result to the callback), or the price: paid and true, or false.
    void OnButtonClicked();
    // Uninitialised, listeners dropped, hidden.
    void Clear();

    engine::ui::Button* Button() const { return button.get(); }
    // True while the button plays an advert rather than asking for a price.
    static bool IsAdvertisementMode();

    // Editor fields.
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Sprite> activeBackgroundSprite;
    engine::Ref<engine::ui::Sprite> blockedBackgroundSprite;
    engine::Ref<engine::GameObject> adsContentObject;
    engine::Ref<engine::GameObject> currencyContentObject;
    engine::Ref<engine::ui::Image> currencyIconImage;
    engine::Ref<engine::ui::Text> currencyText;

private:
    void Unsubscribe();

    engine::Ref<engine::ui::Button> button;
    Corvane::CurrencyAmount currencyPrice;
    Corvane::SimpleBoolCallback completeCallback;
    bool isInitialised = false;
    Corvane::Currency* currency = nullptr;  // the store's entry, alive for the run
    engine::ListenerId currencyListener = 0, clickListener = 0;
};
