#pragma once
// What the sound and vibration toggles share: a picture of the state (active or disabled sprite) and a
// selection highlight that fades in to 0.2 alpha while the gamepad is on the row.
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/settings/SettingsButtonBase.hpp"

class SettingsToggleButtonBase : public SettingsButtonBase {
public:
    void OnDestroy() override;

    void Select() override;
    void Deselect() override;

    bool IsActive() const { return isActive; }

    // Editor fields.
    engine::Ref<engine::ui::Image> imageRef;
    engine::Ref<engine::ui::Image> selectionImage;
    engine::Ref<engine::ui::Sprite> activeSprite;
    engine::Ref<engine::ui::Sprite> disableSprite;

protected:
    // The picture of `isActive`.
    void Redraw();

    bool isActive = true;

private:
    Corvane::TweenCasePtr selectionFadeCase;
};
