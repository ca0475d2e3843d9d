#pragma once
// Event helpers for UI controls.
namespace engine::ui {
class Button;
}

namespace Corvane {

class UIExtensions {
public:
    // Clicks a button from code as a tap would: selects it in the event system, sends it a left-button
    // click on the next frame (real time) and clears the selection 0.2 s later (scaled time). Runs on
    // the tween engine's delayed calls, bound to the button, so nothing happens once it is gone.
    static void ClickButton(engine::ui::Button* button);
};

}  // namespace Corvane
