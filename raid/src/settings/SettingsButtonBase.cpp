/*
 * Shared start-up of settings buttons: caches the components and routes clicks from the UI to
 * OnClick.
 */
#include "raid/settings/SettingsButtonBase.hpp"

#include "engine/core/GameObject.hpp"

void SettingsButtonBase::Awake() {
    rectTransform = engine::ui::RectOf(gameObject());
    button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get()) b->onClick.Add(this, [this] { OnClick(); });
    isSelected = false;
    // Runs before Init, so a derived Init starts from the unselected state.
    Deselect();
    Init();
}
