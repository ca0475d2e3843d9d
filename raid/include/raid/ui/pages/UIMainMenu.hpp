#pragma once
// The template menu scene's main page: the experience bar, the level strip with the current area and
// its recommended power, the play button and the bottom panel of tabs that open the upgrade pages. Play covers the screen and loads the scene
// "Game" (once per press).
#include <memory>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ui/UIPage.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/experience/ExperienceUIController.hpp"
#include "raid/level/LevelSave.hpp"
#include "raid/ui/pages/LevelProgressionPanel.hpp"
#include "raid/ui/pages/MenuPanelButton.hpp"

class UIMainMenu : public Corvane::UIPage {
public:
    static constexpr float kTabletPanelGrowth = 60.0f;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Bound to the play button.
    void PlayButton();
    void UpdateLevelText();

    ExperienceUIController* GetExperienceUIController() const { return experienceUIController.get(); }
    LevelProgressionPanel* GetLevelProgressionPanel() const { return levelProgressionPanel.get(); }
    UIGamepadButton* SettingsGamepadButton() const { return settingsGamepadButton.get(); }
    UIGamepadButton* PlayGamepadButton() const { return playGamepadButton.get(); }
    const std::vector<engine::Ref<MenuPanelButton>>& PanelButtons() const { return panelButtons; }

    // Editor fields.
    engine::Ref<engine::ui::RectTransform> safeAreaRectTransform;
    engine::Ref<ExperienceUIController> experienceUIController;
    engine::Ref<LevelProgressionPanel> levelProgressionPanel;
    engine::Ref<engine::ui::Text> areaText;
    engine::Ref<engine::ui::Text> recomendedPowerText;
    engine::Ref<engine::ui::Button> settingsButton;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::RectTransform> bottomPanelRectTransform;

private:
    std::shared_ptr<LevelSave> levelSave;
    std::vector<engine::Ref<MenuPanelButton>> panelButtons;
    engine::Ref<UIGamepadButton> settingsGamepadButton, playGamepadButton;
};
