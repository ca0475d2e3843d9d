#pragma once
// Presses world-space buttons through a ray from the main camera. Of the enabled buttons (in the order
// they were enabled) the hit one nearest the camera is pressed; at equal distance the one enabled first.
// Main thread only; the list holds weak references and is cleared when the engine is reset.
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {
class PointerEventData;
}

namespace Corvane {

class WorldSpaceButton;

class WorldSpaceRaycaster {
public:
    // A click at a screen point: the hit button is clicked from code (UIExtensions::ClickButton).
    // True when a button was hit; false with no buttons, no main camera or no hit.
    static bool Raycast(engine::Vector2 screenPosition);
    // A pointer going down: the hit button gets the pointer-down and stays pressed until OnPointerUp.
    static bool Raycast(engine::ui::PointerEventData& eventData);
    // Releases the pressed button (pointer-up, then click), if any.
    static void OnPointerUp(engine::ui::PointerEventData& eventData);

    // The enabled buttons, in the order they were enabled.
    static std::vector<WorldSpaceButton*> buttons();
    // The button hit by the last raycast, or null.
    static WorldSpaceButton* pressedButton();

    static void Reset();

private:
    friend class WorldSpaceButton;
    static void Add(WorldSpaceButton* button);
    static void Remove(WorldSpaceButton* button);
    static WorldSpaceButton* FindHit(engine::Vector2 screenPosition);
};

}  // namespace Corvane
