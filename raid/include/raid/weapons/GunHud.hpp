#pragma once
// The raid HUD's parts that the guns and the character drive. The HUD sits above the combat row and is
// built after the player spawns, so it hands its reload button over here when it is made; the mounted
// gun binds it then (or at its own Init, when the HUD came first). The HUD listens to the refresh events
// to redraw its gun and medicine buttons.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class GunHud {
public:
    // The reload button and the image whose fill shows the reload progress; raises Installed.
    static void Install(engine::ui::Button* reloadButton, engine::ui::Image* reloadFill);
    static engine::ui::Button* ReloadButton();
    static engine::ui::Image* ReloadFill();
    // The fill of the reload button's image; nothing without one.
    static void SetReloadFill(float value);
    // Shows or hides the reload and attack buttons (the empty hands hide both).
    static void SetButtonsShown(bool shown);

    // Raised when the HUD hands its buttons over.
    static engine::Event<>& Installed();
    // The gun buttons must show new magazine counts or another active slot.
    static engine::Event<>& GunButtonsRefresh();
    // The medicine button must show the medicine slot again.
    static engine::Event<>& MedicineButtonRefresh();
};
