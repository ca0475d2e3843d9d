/*
 * Lets a gamepad drive the settings page. Start turns the active children of the page's content
 * into rows, each a single button or a group of buttons. Opening the page selects the first row,
 * Update turns presses into row moves, moves inside a group, clicks or closing, and closing the
 * page drops the selection. The position is held in two parts: selectedButtonId picks the row, and
 * a group keeps its own buttonIndex.
 */
#include "raid/settings/GamepadUISettings.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadControl.hpp"
#include "raid/control/UIGamepadButton.hpp"

namespace {

// Initialization is tested first so that the input type is not asked of a control that is not set
// up.
bool GamepadInput() { return Control::IsInitialized() && Control::GetInputType() == InputType::Gamepad; }

}  // namespace

void GamepadUISettings::GamepadButton::Select() {
    if (SettingsButtonBase* b = button.get()) b->Select();
}
void GamepadUISettings::GamepadButton::Deselect() {
    if (SettingsButtonBase* b = button.get()) b->Deselect();
}
void GamepadUISettings::GamepadButton::OnClick() {
    if (SettingsButtonBase* b = button.get()) b->OnClick();
}

GamepadUISettings::GamepadGroupButtons::GamepadGroupButtons(SettingsElementsGroup* group) {
    for (engine::Transform* child : group->transform()->children()) {
        // Only buttons active at this moment join the group; one shown later is not added.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* b = child->gameObject()->GetComponent<SettingsButtonBase>()) buttons.emplace_back(b);
    }
}

SettingsButtonBase* GamepadUISettings::GamepadGroupButtons::Current() const {
    // Gives null for an empty group, where index 0 is not below size 0, so callers need only a
    // null check.
    return buttonIndex >= 0 && buttonIndex < int(buttons.size()) ? buttons[size_t(buttonIndex)].get() : nullptr;
}

void GamepadUISettings::GamepadGroupButtons::Select() {
    // Entering a group starts at its first button, whichever one was selected on the last visit.
    buttonIndex = 0;
    if (SettingsButtonBase* b = Current()) b->Select();
}

void GamepadUISettings::GamepadGroupButtons::Deselect() {
    if (SettingsButtonBase* b = Current()) b->Deselect();
    buttonIndex = 0;
}

void GamepadUISettings::GamepadGroupButtons::MoveTo(int index) {
    // At either end the clamped index equals the current one, so the button is not deselected and
    // selected again for nothing.
    if (buttons.empty() || index == buttonIndex) return;
    if (SettingsButtonBase* b = Current()) b->Deselect();
    buttonIndex = index;
    if (SettingsButtonBase* b = Current()) b->Select();
}

void GamepadUISettings::GamepadGroupButtons::OnLeftButtonPressed() { MoveTo(std::max(buttonIndex - 1, 0)); }
void GamepadUISettings::GamepadGroupButtons::OnRightButtonPressed() {
    // Stops at the last button: with three buttons and index 2 this is min(3, 2) = 2 and nothing
    // moves. For an empty group it gives -1, which MoveTo turns away.
    MoveTo(std::min(buttonIndex + 1, int(buttons.size()) - 1));
}
void GamepadUISettings::GamepadGroupButtons::OnClick() {
    if (SettingsButtonBase* b = Current()) b->OnClick();
}

void GamepadUISettings::Awake() {
    settingsUI = GetComponent<UISettings>();
    // The handlers capture this, so both listeners are kept for OnDestroy to remove.
    openedListener = Corvane::UIController::PageOpened().Add(
        this, [this](Corvane::UIPage* page, std::type_index) { OnPageOpened(page); });
    closedListener = Corvane::UIController::PageClosed().Add(
        this, [this](Corvane::UIPage* page, std::type_index) { OnPageClosed(page); });
}

void GamepadUISettings::OnDestroy() {
    Corvane::UIController::PageOpened().Remove(openedListener);
    Corvane::UIController::PageClosed().Remove(closedListener);
}

void GamepadUISettings::Start() {
    gamepadButtons.clear();
    UISettings* page = settingsUI.get();
    engine::ui::RectTransform* content = page ? page->ContentRectTransform() : nullptr;
    if (!content) return;
    for (engine::Transform* child : content->children()) {
        engine::GameObject* row = child->gameObject();
        // Rows hidden when Start runs are left out, and showing one later does not add it.
        if (!row->activeSelf()) continue;
        // The button is looked for first, so an object carrying both components counts as a single
        // button.
        if (auto* button = row->GetComponent<SettingsButtonBase>())
            gamepadButtons.push_back(std::make_unique<GamepadButton>(button));
        else if (auto* group = row->GetComponent<SettingsElementsGroup>())
            gamepadButtons.push_back(std::make_unique<GamepadGroupButtons>(group));
    }
}

void GamepadUISettings::OnPageOpened(Corvane::UIPage* page) {
    // The event reports other pages too; only the page on this object matters.
    if (!page || page != settingsUI.get()) return;
    if (GamepadInput() && !gamepadButtons.empty()) {
        selectedButtonId = 0;
        gamepadButtons[0]->Select();
    }
    // The tag is enabled whatever the input type, while the selection above is made for a gamepad
    // only.
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Settings);
}

void GamepadUISettings::OnPageClosed(Corvane::UIPage* page) {
    if (!page || page != settingsUI.get()) return;
    // The bound also covers an empty list, since 0 < 0 fails.
    if (GamepadInput() && selectedButtonId < int(gamepadButtons.size())) {
        gamepadButtons[size_t(selectedButtonId)]->Deselect();
        selectedButtonId = 0;
    }
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Settings);
}

void GamepadUISettings::MoveRow(int step) {
    const int next = selectedButtonId + step;
    // Rows do not wrap: up from row 0 gives -1 and the selection stays. With no rows every step is
    // turned away, so the indexing below stays in range.
    if (next < 0 || next >= int(gamepadButtons.size())) return;
    gamepadButtons[size_t(selectedButtonId)]->Deselect();
    selectedButtonId = next;
    gamepadButtons[size_t(selectedButtonId)]->Select();
}

void GamepadUISettings::Update() {
    UISettings* page = settingsUI.get();
    if (!page || !page->IsPageDisplayed() || !GamepadInput()) return;
    using B = GamepadButtonType;
    // Stays null without rows, so that closing the page still works. The empty case must be split
    // off because clamp needs its upper bound, here size - 1, to be no less than 0.
    GamepadRow* row =
        gamepadButtons.empty()
            ? nullptr
            : gamepadButtons[size_t(std::clamp(selectedButtonId, 0, int(gamepadButtons.size()) - 1))].get();
    // One action is taken per frame, in this order: if down and A are pressed together, the row
    // moves and the click is ignored.
    if (GamepadControl::WasButtonPressedThisFrame(B::DDown)) {
        MoveRow(1);
    } else if (GamepadControl::WasButtonPressedThisFrame(B::DUp)) {
        MoveRow(-1);
    } else if (GamepadControl::WasButtonPressedThisFrame(B::DLeft)) {
        if (row) row->OnLeftButtonPressed();
    } else if (GamepadControl::WasButtonPressedThisFrame(B::DRight)) {
        if (row) row->OnRightButtonPressed();
    } else if (GamepadControl::WasButtonPressedThisFrame(B::A)) {
        if (row) row->OnClick();
    } else if (GamepadControl::WasButtonPressedThisFrame(B::B)) {
        page->OnCloseButtonClicked();
    }
}
