#pragma once
// The main menu's tab to the weapons page; its badge shows while a weapon upgrade can be bought.
#include "raid/ui/pages/MenuPanelButton.hpp"
#include "raid/ui/pages/UIWeaponPage.hpp"

class MenuWeaponButton : public MenuPanelButton {
public:
    void Init() override;
    bool IsHighlightRequired() override;
    // The main menu hides, then the weapons page shows.
    void OnButtonClicked() override;

private:
    engine::Ref<UIWeaponPage> weaponPage;
};
