#pragma once
// A weapon's card on the weapons page. Locked: its card progress toward unlocking. Unlocked: its level,
// power and the price of the next upgrade (or "MAXED OUT"), bought with the buy button.
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Sprite.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/ui/pages/UIUpgradeAbstractPanel.hpp"
#include "raid/weapons/WeaponData.hpp"

class WeaponPanelUI : public UIUpgradeAbstractPanel {
public:
    void OnDisable() override;

    void Init(WeaponData* data, int index);
    bool IsUnlocked() const override;
    void RedrawUpgradeButton() override;
    void Select() override;
    // Unlocked, below the top of the ladder, and the next entry's price held (a locked weapon's next
    // entry is unlocked by cards, so it offers nothing to buy).
    bool IsNextUpgradeCanBePurchased() const override;
    // Locked or unlocked state with every text of it.
    void Redraw();
    // Only the selected weapon's card shows its frame.
    void UpdateSelectionState();
    // Bound to the buy button: pays and upgrades when the balance holds the price.
    void UpgradeButton();

    WeaponData* Data() const { return data.get(); }
    int WeaponIndex() const { return weaponIndex; }

    // Editor fields.
    engine::Ref<engine::ui::Text> weaponName;
    engine::Ref<engine::ui::Image> weaponImage;
    engine::Ref<engine::ui::Image> weaponBackImage;
    engine::Ref<engine::ui::Text> rarityText;
    engine::Ref<engine::GameObject> lockedStateObject;
    engine::Ref<engine::ui::Image> cardsFillImage;
    engine::Ref<engine::ui::Text> cardsAmountText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::GameObject> upgradeStateObject;
    engine::Ref<engine::ui::Text> upgradePriceText;
    engine::Ref<engine::ui::Image> upgradeCurrencyImage;
    engine::Color upgradeStateActiveColor = engine::Color::white();
    engine::Color upgradeStateUnactiveColor = engine::Color::gray();
    std::vector<engine::Ref<engine::ui::Image>> upgradesStatesImages;
    engine::Ref<engine::ui::Button> upgradesBuyButton;
    engine::Ref<engine::ui::Image> upgradesBuyButtonImage;
    engine::Ref<engine::ui::Text> upgradesBuyButtonText;
    engine::Ref<engine::ui::Sprite> upgradesBuyButtonActiveSprite;
    engine::Ref<engine::ui::Sprite> upgradesBuyButtonDisableSprite;
    engine::Ref<engine::GameObject> upgradesMaxObject;

private:
    bool IsSelected() const;

    engine::Ref<WeaponData> data;
    int weaponIndex = 0;
    engine::Ref<UIGamepadButton> gamepadButton;
    engine::ListenerId selectedListener = 0;
};
