#pragma once
// Walks the settings page's rows with a gamepad: up and down move between rows, left and right between
// the buttons of a group row, A clicks, B closes. The rows are the content column's active children,
// taken when it first becomes active. Opening the page with gamepad input selects the first row; with
// touch or keyboard no row is selected. The page's gamepad tag `Settings` is on while it is open.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/settings/SettingsButtonBase.hpp"
#include "raid/settings/SettingsElementsGroup.hpp"
#include "raid/settings/UISettings.hpp"

class GamepadUISettings : public engine::Component {
public:
    // One row as the gamepad sees it.
    class GamepadRow {
    public:
        virtual ~GamepadRow() = default;
        virtual void Select() = 0;
        virtual void Deselect() = 0;
        virtual void OnLeftButtonPressed() = 0;
        virtual void OnRightButtonPressed() = 0;
        virtual void OnClick() = 0;
    };
    // A row of one button; left and right do nothing.
    class GamepadButton final : public GamepadRow {
    public:
        explicit GamepadButton(SettingsButtonBase* button) : button(button) {}
        void Select() override;
        void Deselect() override;
        void OnLeftButtonPressed() override {}
        void OnRightButtonPressed() override {}
        void OnClick() override;

    private:
        engine::Ref<SettingsButtonBase> button;
    };
    // A group row: its shown buttons in child order, walked with left and right.
    class GamepadGroupButtons final : public GamepadRow {
    public:
        explicit GamepadGroupButtons(SettingsElementsGroup* group);
        void Select() override;
        void Deselect() override;
        void OnLeftButtonPressed() override;
        void OnRightButtonPressed() override;
        void OnClick() override;

        int ButtonIndex() const { return buttonIndex; }

    private:
        void MoveTo(int index);
        SettingsButtonBase* Current() const;

        std::vector<engine::Ref<SettingsButtonBase>> buttons;
        int buttonIndex = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int SelectedButtonId() const { return selectedButtonId; }
    size_t RowsCount() const { return gamepadButtons.size(); }

private:
    void OnPageOpened(Corvane::UIPage* page);
    void OnPageClosed(Corvane::UIPage* page);
    void MoveRow(int step);

    int selectedButtonId = 0;
    std::vector<std::unique_ptr<GamepadRow>> gamepadButtons;
    engine::Ref<UISettings> settingsUI;
    engine::ListenerId openedListener = 0, closedListener = 0;
};
