/*
 * Draws one weapon card and handles selecting and upgrading the weapon. Init binds the data and
 * subscribes to selection changes, and Redraw then puts the card in one of three states: locked
 * with card progress, upgradable with a price, or maxed out. Each refresh reads the weapon again,
 * so the panel keeps no copy of level or price. UpgradeButton checks the purchase itself and
 * doesn't rely on how the button looks.
 */
#include "raid/ui/pages/WeaponPanelUI.hpp"

#include <algorithm>

#include "engine/assets/AssetDatabase.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "raid/weapons/RarityData.hpp"
#include "raid/weapons/WeaponsController.hpp"
#include "PageParts.hpp"

using namespace pageparts;

void WeaponPanelUI::OnDisable() {
    WeaponsController::NewWeaponSelected().Remove(selectedListener);
    selectedListener = 0;
}

void WeaponPanelUI::Init(WeaponData* weapon, int index) {
    data = weapon;
    weaponIndex = index;
    panelRectTransform = engine::ui::RectOf(gameObject());
    gamepadButton = upgradesBuyButton ? upgradesBuyButton->GetComponent<UIGamepadButton>() : nullptr;
    if (weapon) {
        SetText(weaponName, weapon->weaponName);
        if (engine::ui::Image* image = weaponImage.get())
            image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(weapon->icon);
        if (const RarityData* rarity = weapon->GetRarityData()) {
            if (engine::ui::Image* back = weaponBackImage.get()) back->color = rarity->mainColor;
            if (engine::ui::Text* text = rarityText.get()) {
                text->SetText(rarity->name);
                text->color = rarity->textColor;
            }
        }
    }
    Redraw();
    UpdateSelectionState();
    // A panel that is initialized again swaps its listener for a new one and doesn't collect
    // several.
    WeaponsController::NewWeaponSelected().Remove(selectedListener);
    selectedListener = WeaponsController::NewWeaponSelected().Add(this, [this] { UpdateSelectionState(); });
}

bool WeaponPanelUI::IsUnlocked() const { return WeaponsController::IsWeaponUnlocked(data.get()); }

// Compares pointers with the current weapon, so exactly the panel bound to that object counts as
// selected.
bool WeaponPanelUI::IsSelected() const { return WeaponsController::GetCurrentWeapon() == data.get(); }

bool WeaponPanelUI::IsNextUpgradeCanBePurchased() const {
    const WeaponData* weapon = data.get();
    const WeaponUpgrade* next = weapon ? weapon->GetNextUpgrade() : nullptr;
    // A locked weapon's next entry is paid in cards, not bought: it offers nothing to do.
    return next && IsUnlocked() && Holds(next->currencyType, next->price);
}

// A null next upgrade means the last level is reached. The locked branch returns early and has to
// hide the power and buy button itself, since a pooled or reused card could still show them.
void WeaponPanelUI::Redraw() {
    const WeaponData* weapon = data.get();
    if (!weapon) return;
    const WeaponUpgrade* next = weapon->GetNextUpgrade();
    if (!IsUnlocked()) {
        Show(lockedStateObject, true);
        Show(upgradeStateObject, false);
        // For a locked weapon the next entry's price is a number of cards. With 3 of 10 the bar
        // fills to 0.3 and the text reads "3/10". A need of 0 shows a full bar and avoids dividing
        // by zero.
        const int needed = next ? next->price : 0;
        if (engine::ui::Image* fill = cardsFillImage.get())
            fill->SetFillAmount(needed > 0 ? float(weapon->CardsAmount()) / float(needed) : 1.0f);
        SetText(cardsAmountText, std::to_string(weapon->CardsAmount()) + "/" + std::to_string(needed));
        Show(powerObject, false);
        if (engine::ui::Button* buy = upgradesBuyButton.get()) buy->gameObject()->SetActive(false);
        return;
    }
    Show(lockedStateObject, false);
    Show(upgradeStateObject, true);
    if (next) {
        SetText(upgradePriceText, Corvane::CurrencyHelper::Format(next->price));
        if (engine::ui::Image* icon = upgradeCurrencyImage.get()) {
            // Switched on again explicitly, because the maxed-out branch below turns the icon off.
            icon->gameObject()->SetActive(true);
            if (Corvane::Currency* currency = Corvane::CurrencyController::GetCurrency(next->currencyType))
                icon->sprite = currency->icon.get();
        }
    } else {
        SetText(upgradePriceText, "MAXED OUT");
        if (engine::ui::Image* icon = upgradeCurrencyImage.get()) icon->gameObject()->SetActive(false);
    }
    Show(powerObject, true);
    if (const WeaponUpgrade* current = weapon->GetCurrentUpgrade())
        SetText(powerText, std::to_string(current->power));
    SetText(levelText, "LEVEL " + std::to_string(weapon->UpgradeLevel()));
    // Lights as many markers as the weapon has levels: at level 3, images 0 to 2 are active and
    // the rest are not.
    for (size_t i = 0; i < upgradesStatesImages.size(); ++i)
        if (engine::ui::Image* state = upgradesStatesImages[i].get())
            state->color = int(i) < weapon->UpgradeLevel() ? upgradeStateActiveColor : upgradeStateUnactiveColor;
    const bool maxed = !next;
    Show(upgradesMaxObject, maxed);
    if (engine::ui::Button* buy = upgradesBuyButton.get()) buy->gameObject()->SetActive(!maxed);
    if (maxed) {
        // The buy button is hidden at this point, so it must not keep gamepad focus.
        if (UIGamepadButton* focus = gamepadButton.get()) focus->SetFocus(false);
        return;
    }
    RedrawUpgradeButton();
}

// The sprite only shows whether the price can be paid; the button itself stays pressable, and
// UpgradeButton makes the real check.
void WeaponPanelUI::RedrawUpgradeButton() {
    const WeaponData* weapon = data.get();
    const WeaponUpgrade* next = weapon ? weapon->GetNextUpgrade() : nullptr;
    if (!next) return;
    if (engine::ui::Image* image = upgradesBuyButtonImage.get())
        image->sprite = Holds(next->currencyType, next->price) ? upgradesBuyButtonActiveSprite
                                                                : upgradesBuyButtonDisableSprite;
    // Only the selected card holds focus, so a gamepad press buys for that weapon and not for a
    // neighbour.
    if (UIGamepadButton* focus = gamepadButton.get()) focus->SetFocus(IsSelected());
    SetText(upgradesBuyButtonText, Corvane::CurrencyHelper::Format(next->price));
}

// Runs on every selection change, on the card that loses the selection as well as the one that
// gains it. Redraw is needed because gamepad focus follows the selection.
void WeaponPanelUI::UpdateSelectionState() {
    if (engine::ui::Image* frame = selectionImage.get()) frame->gameObject()->SetActive(IsSelected());
    if (engine::Transform* background = backgroundTransform.get()) background->SetLocalScale(engine::Vector3(1.0f));
    Redraw();
}

void WeaponPanelUI::Select() {
    // Selecting the current weapon again makes no sound and doesn't call the controller.
    if (IsSelected()) return;
    ButtonSound::Play();
    WeaponsController::SelectWeapon(weaponIndex);
}

void WeaponPanelUI::UpgradeButton() {
    WeaponData* weapon = data.get();
    const WeaponUpgrade* next = weapon ? weapon->GetNextUpgrade() : nullptr;
    // Covers a maxed, locked or too expensive upgrade, so nothing is charged in those cases.
    if (!next || !IsNextUpgradeCanBePurchased()) return;
    // The price comes from the entry fetched before Upgrade, so the player pays for the level
    // being bought and not for the one after it.
    Corvane::CurrencyController::Substract(next->currencyType, next->price);
    weapon->Upgrade();
    ButtonSound::Play();
}
