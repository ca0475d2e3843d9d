/*
 * Runs the main menu: bottom tabs, level strip, experience display and the play button. Init loads
 * the level save, collects the tabs on offer and wires the button, so it must come before the
 * first show. PlayShowAnimation informs the tabs and slides the bottom panel up, and the page
 * counts as opened when the slide ends. Play covers the screen with an overlay and loads the game
 * scene from the overlay's callback.
 */
#include "raid/ui/pages/UIMainMenu.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/ui/NotchSaveArea.hpp"
#include "framework/ui/Overlay.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

namespace {

// Returns null both for an unset button and for one without the component.
UIGamepadButton* GamepadButtonOf(const engine::Ref<engine::ui::Button>& button) {
    return button ? button->GetComponent<UIGamepadButton>() : nullptr;
}

void SetActive(const engine::Ref<engine::ui::Button>& button, bool active) {
    if (engine::ui::Button* b = button.get()) b->gameObject()->SetActive(active);
}

}  // namespace

void UIMainMenu::Init() {
    // Kept for UpdateLevelText, which reads the indices again on each show and so picks up
    // progress made since.
    levelSave = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
    settingsGamepadButton = GamepadButtonOf(settingsButton);
    playGamepadButton = GamepadButtonOf(playButton);
    if (ExperienceUIController* experience = experienceUIController.get()) experience->Init();
    if (LevelProgressionPanel* strip = levelProgressionPanel.get()) {
        strip->Init();
        strip->LoadPanel();
    }

    // Starts from an empty list so that a repeated Init doesn't list tabs twice.
    panelButtons.clear();
    if (engine::ui::RectTransform* panel = bottomPanelRectTransform.get()) {
        // Copied first: a tab that is not offered is destroyed on the way.
        const std::vector<engine::Transform*> children = panel->transform()->children();
        for (engine::Transform* child : children) {
            auto* tab = child->gameObject()->GetComponent<MenuPanelButton>();
            if (!tab) continue;
            // Only tabs on offer are kept. The rest are destroyed, not just hidden, and never
            // reach panelButtons, so the show and hide loops don't touch them.
            if (tab->IsActive()) {
                tab->Init();
                panelButtons.emplace_back(tab);
            } else {
                engine::Destroy(child->gameObject());
            }
        }
        // Adds to the height set in the scene and leaves the width alone.
        if (Corvane::UIController::IsTablet())
            panel->SetSizeDelta(panel->sizeDelta() + engine::Vector2(0.0f, kTabletPanelGrowth));
    }
    if (engine::ui::RectTransform* safe = safeAreaRectTransform.get()) Corvane::NotchSaveArea::RegisterRectTransform(safe);
    if (engine::ui::Button* play = playButton.get()) play->onClick.Add(this, [this] { PlayButton(); });
}

void UIMainMenu::PlayShowAnimation() {
    for (const engine::Ref<MenuPanelButton>& tab : panelButtons)
        if (tab) tab->OnWindowOpened();
    if (LevelProgressionPanel* strip = levelProgressionPanel.get()) strip->Show();
    engine::Ref<UIMainMenu> self(this);
    // Shared by the animated and the direct path. Gamepad input for the menu is enabled only here,
    // so it doesn't act while the panel is still moving.
    auto opened = [self] {
        if (UIMainMenu* page = self.get()) {
            Corvane::UIController::OnPageOpened(page);
            UIGamepadButton::EnableTag(UIGamepadButtonTag::MainMenu);
        }
    };
    if (engine::ui::RectTransform* panel = bottomPanelRectTransform.get()) {
        // Placed 500 units below its resting position first, so every show slides in from the same
        // point wherever the panel was left.
        panel->SetAnchoredPosition(engine::Vector2(0.0f, -500.0f));
        Corvane::RectTransformTweenCases::DOAnchoredPosition(panel, engine::Vector2(0.0f), 0.3f)
            ->SetEasing(Corvane::Ease::Type::CubicOut)
            ->OnComplete(opened);
    } else {
        opened();
    }
    SetActive(playButton, true);
    UpdateLevelText();
    ExperienceController::ApplyExperience();
}

// Nothing is animated, so the page is reported closed within this call. The gamepad tag goes off
// first, to keep menu buttons from reacting under the next page.
void UIMainMenu::PlayHideAnimation() {
    for (const engine::Ref<MenuPanelButton>& tab : panelButtons)
        if (tab) tab->OnWindowClosed();
    SetActive(playButton, false);
    UIGamepadButton::DisableTag(UIGamepadButtonTag::MainMenu);
    Corvane::UIController::OnPageClosed(this);
}

void UIMainMenu::PlayButton() {
    engine::ui::GraphicRaycaster* raycaster = GraphicRaycaster();
    // The disabled raycaster doubles as an "already pressed" mark: a second call during the
    // overlay fade returns here and doesn't load the scene twice. A page without a raycaster has
    // no such guard.
    if (raycaster && !raycaster->enabled()) return;
    if (raycaster) raycaster->SetEnabled(false);
    ButtonSound::Play();
    // Loading waits for the overlay's callback, and the overlay is told to fade out only after
    // LoadScene has been called.
    Corvane::Overlay::Show(0.3f, [] {
        engine::SceneManager::LoadScene("Game");
        Corvane::Overlay::Hide(0.3f);
    });
}

// Saved indices count from zero and the label from one: world 0, level 4 reads "AREA 1-5". Without
// a save it shows "AREA 1-1".
void UIMainMenu::UpdateLevelText() {
    if (engine::ui::Text* area = areaText.get()) {
        const int world = levelSave ? levelSave->WorldIndex : 0;
        const int level = levelSave ? levelSave->LevelIndex : 0;
        area->SetText("AREA " + std::to_string(world + 1) + "-" + std::to_string(level + 1));
    }
    if (engine::ui::Text* power = recomendedPowerText.get())
        power->SetText(std::to_string(BalanceController::PowerRequirement()));
}
