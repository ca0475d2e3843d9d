#pragma once
// One button of the settings page's rows. When it wakes it takes its rect and button (whose click runs
// OnClick), starts deselected and runs Init, so fields must be set before it wakes.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

class SettingsButtonBase : public engine::Component {
public:
    void Awake() override;

    virtual void Init() = 0;
    virtual void OnClick() = 0;
    // Gamepad focus; the base only keeps the flag.
    virtual void Select() { isSelected = true; }
    virtual void Deselect() { isSelected = false; }

    engine::ui::RectTransform* RectTransform() const { return rectTransform.get(); }
    engine::ui::Button* Button() const { return button.get(); }
    bool IsSelected() const { return isSelected; }

protected:
    bool isSelected = false;

private:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Button> button;
};
