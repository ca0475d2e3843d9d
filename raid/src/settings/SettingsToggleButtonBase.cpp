/*
 * Draws the two independent states of a toggle: a fading image for selection and a sprite for on
 * or off. Redraw must follow each change of isActive.
 */
#include "raid/settings/SettingsToggleButtonBase.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/GraphicTweenCases.hpp"

void SettingsToggleButtonBase::OnDestroy() {
    // Stops a running fade from outliving the button.
    if (selectionFadeCase) selectionFadeCase->Kill();
}

void SettingsToggleButtonBase::Select() {
    isSelected = true;
    // An earlier fade would go on writing the same alpha.
    if (selectionFadeCase) selectionFadeCase->Kill();
    engine::ui::Image* image = selectionImage.get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    // Starts from transparent, so each selection fades in from 0 to 0.2.
    image->color.a = 0.0f;
    selectionFadeCase = Corvane::GraphicTweenCases::DOFade(image, 0.2f, 0.2f);
}

void SettingsToggleButtonBase::Deselect() {
    isSelected = false;
    if (selectionFadeCase) selectionFadeCase->Kill();
    engine::ui::Image* image = selectionImage.get();
    if (!image) return;
    image->gameObject()->SetActive(false);
    image->color.a = 0.0f;
}

void SettingsToggleButtonBase::Redraw() {
    if (engine::ui::Image* image = imageRef.get()) image->sprite = isActive ? activeSprite : disableSprite;
}
