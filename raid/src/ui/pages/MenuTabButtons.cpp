// The two tabs of the main menu: each opens its upgrade page once the menu is hidden.
#include "framework/ui/UIController.hpp"
#include "raid/ui/pages/MenuCharacterButton.hpp"
#include "raid/ui/pages/MenuWeaponButton.hpp"
#include "raid/ui/pages/UIMainMenu.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

namespace {

// TPage picks the target at compile time, so both tabs share this code. The sound is started right
// after the hide request, not from its callback.
template <class TPage>
void OpenFromMainMenu() {
    Corvane::UIController::HidePage<UIMainMenu>([] { Corvane::UIController::ShowPage<TPage>(); });
    ButtonSound::Play();
}

}  // namespace

void MenuCharacterButton::Init() {
    MenuPanelButton::Init();
    characterPanel = Corvane::UIController::GetPage<UICharactersPanel>();
}

// The base class asks this in OnWindowOpened to decide on the badge and animation; with no page
// found the answer is false and the tab stays plain.
bool MenuCharacterButton::IsHighlightRequired() {
    const UICharactersPanel* page = characterPanel.get();
    return page && page->IsAnyActionAvailable();
}

void MenuCharacterButton::OnButtonClicked() { OpenFromMainMenu<UICharactersPanel>(); }

void MenuWeaponButton::Init() {
    MenuPanelButton::Init();
    weaponPage = Corvane::UIController::GetPage<UIWeaponPage>();
}

bool MenuWeaponButton::IsHighlightRequired() {
    const UIWeaponPage* page = weaponPage.get();
    return page && page->IsAnyActionAvailable();
}

void MenuWeaponButton::OnButtonClicked() { OpenFromMainMenu<UIWeaponPage>(); }
