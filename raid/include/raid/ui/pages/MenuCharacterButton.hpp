#pragma once
// The main menu's tab to the characters page; its badge shows while a character waits to be seen or
// upgraded.
#include "raid/ui/pages/MenuPanelButton.hpp"
#include "raid/ui/pages/UICharactersPanel.hpp"

class MenuCharacterButton : public MenuPanelButton {
public:
    void Init() override;
    bool IsHighlightRequired() override;
    // The main menu hides, then the characters page shows.
    void OnButtonClicked() override;

private:
    engine::Ref<UICharactersPanel> characterPanel;
};
