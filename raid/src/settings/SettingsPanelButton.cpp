/*
 * A click shows the settings page and plays the sound; without a Button component nothing is
 * wired.
 */
#include "raid/settings/SettingsPanelButton.hpp"

#include "framework/ui/UIController.hpp"
#include "raid/settings/UISettings.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

void SettingsPanelButton::Awake() {
    button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get())
        b->onClick.Add(this, [] {
            Corvane::UIController::ShowPage<UISettings>();
            ButtonSound::Play();
        });
}
