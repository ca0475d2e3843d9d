/*
 * Upgrade page for weapons: creates a panel per weapon and leaves the opening, scrolling and
 * gamepad work to the base page. It listens to WeaponsController and redraws every panel whenever
 * a weapon is unlocked or upgraded.
 */
#include "raid/ui/pages/UIWeaponPage.hpp"

#include <algorithm>

#include "framework/ui/UIController.hpp"
#include "raid/weapons/WeaponsController.hpp"

void UIWeaponPage::OnDestroy() {
    UIUpgradesPage::OnDestroy();
    // The events belong to WeaponsController and not to the page, so the listeners must go before
    // the page does.
    WeaponsController::WeaponUnlocked().Remove(unlockedListener);
    WeaponsController::WeaponUpgraded().Remove(upgradedListener);
}

void UIWeaponPage::Init() {
    UIUpgradesPage::Init();
    const std::vector<WeaponData*>& weapons = WeaponsController::Weapons();
    // The panel also gets the weapon's list index, which it later passes to SelectWeapon.
    for (size_t i = 0; i < weapons.size(); ++i)
        if (WeaponPanelUI* panel = AddNewPanel()) panel->Init(weapons[i], int(i));
    unlockedListener = WeaponsController::WeaponUnlocked().Add(this, [this](WeaponData*) { RedrawPanels(); });
    upgradedListener = WeaponsController::WeaponUpgraded().Add(this, [this] { RedrawPanels(); });
}

void UIWeaponPage::RedrawPanels() {
    for (const engine::Ref<WeaponPanelUI>& panel : itemPanels)
        if (panel) panel->Redraw();
}

void UIWeaponPage::PlayShowAnimation() {
    // Brings the panels up to date before the base page scales them into view, so no old state is
    // seen.
    RedrawPanels();
    UIUpgradesPage::PlayShowAnimation();
}

// A negative index, meaning no selection, becomes 0, so the page opens at the first weapon.
int UIWeaponPage::SelectedIndex() const { return std::max(WeaponsController::SelectedWeaponIndex(), 0); }

WeaponPanelUI* UIWeaponPage::GetPanel(const WeaponData* data) const {
    for (const engine::Ref<WeaponPanelUI>& panel : itemPanels)
        if (panel && panel->Data() == data) return panel.get();
    return nullptr;
}

bool UIWeaponPage::IsAnyActionAvailable() const {
    return std::any_of(itemPanels.begin(), itemPanels.end(), [](const engine::Ref<WeaponPanelUI>& panel) {
        return panel && panel->IsNextUpgradeCanBePurchased();
    });
}

void UIWeaponPage::EnableGamepadButtonTag() { UIGamepadButton::EnableTag(UIGamepadButtonTag::Weapons); }

void UIWeaponPage::HidePage(Corvane::SimpleCallback onHidden) {
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Weapons);
    Corvane::UIController::HidePage<UIWeaponPage>(std::move(onHidden));
}
