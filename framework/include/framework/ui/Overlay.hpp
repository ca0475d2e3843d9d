#pragma once
// The scene's full-screen transition overlay. The page controller's `Init` takes the first direct child
// of its root that carries an `IOverlayPanel` component; without one it builds "[TEMP OVERLAY]", a
// canvas sorted at 999 whose transparent black image fades in and out and blocks input while shown.
// Everything runs in unscaled time, so the overlay works while the game is paused.
#include "framework/core/Callbacks.hpp"
#include "framework/ui/IOverlayPanel.hpp"

namespace Corvane {

class UIController;

class Overlay {
public:
    static void Init(UIController* uiController);
    // Switches the panel on and shows it; with `showLoadingAnimation` its loading object too.
    static void Show(float duration, SimpleCallback onCompleted = {}, bool showLoadingAnimation = false);
    // Hides it; at the end switches it and its loading object off, then runs `onCompleted`.
    static void Hide(float duration, SimpleCallback onCompleted = {});
    // The panel's Clear, then forgets the panel (when the controller is destroyed).
    static void Clear();

    // The current panel, or null before Init and after Clear.
    static IOverlayPanel* Panel();
};

}  // namespace Corvane
