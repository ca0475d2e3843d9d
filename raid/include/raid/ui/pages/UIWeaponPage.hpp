#pragma once
// The weapons page: one card per weapon of the weapons service, redrawn whenever a weapon unlocks or
// upgrades.
#include "raid/ui/pages/UIUpgradesAbstractPage.hpp"
#include "raid/ui/pages/WeaponPanelUI.hpp"

class UIWeaponPage : public UIUpgradesAbstractPage<WeaponPanelUI, WeaponData> {
public:
    void OnDestroy() override;
    void Init() override;
    void PlayShowAnimation() override;
    void EnableGamepadButtonTag() override;
    void HidePage(Corvane::SimpleCallback onHidden) override;
    // The weapons service's selection, at least 0.
    int SelectedIndex() const override;
    WeaponPanelUI* GetPanel(const WeaponData* data) const override;

    // Some card can buy its next upgrade.
    bool IsAnyActionAvailable() const;

private:
    void RedrawPanels();

    engine::ListenerId unlockedListener = 0, upgradedListener = 0;
};
