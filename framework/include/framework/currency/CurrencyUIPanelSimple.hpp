#pragma once
// A balance display: the currency's icon and amount, optionally kept up to date.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/Currency.hpp"

namespace Corvane {

class CurrencyUIPanelSimple : public engine::Component {
public:
    // Caches its rectangle and initialises once.
    void Awake() override;

    void Initialise();
    // Stops following the balance.
    void Disable();

    engine::ui::RectTransform* rectTransform() const { return rectTransform_.get(); }

    CurrencyType currencyType = CurrencyType::Coins;
    bool updateOnChange = false;
    bool useFormattedAmount = false;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> addButton;

private:
    void Redraw(const Currency& currency);

    engine::Ref<engine::ui::RectTransform> rectTransform_;
    engine::ListenerId changeListener_ = 0;
    bool isInitialized_ = false;
};

}  // namespace Corvane
