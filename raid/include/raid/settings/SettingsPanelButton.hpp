#pragma once
// A button anywhere in a scene that opens the settings page (with the button sound).
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"

class SettingsPanelButton : public engine::Component {
public:
    void Awake() override;

    engine::ui::Button* Button() const { return button.get(); }

private:
    engine::Ref<engine::ui::Button> button;
};
