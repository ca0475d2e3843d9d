#pragma once
// The raid HUD's attack button. The player character follows its held state through `onStatusChanged`
// (guns fire only while it is held when the game is set to use it); guns draw their reload progress
// into its radial fill. With the gamepad as the device the button follows its gamepad button.
//
// A press and a release within one frame are both reported, in that order. A held button that is hidden
// or destroyed releases itself, and every new button starts released, so no gun fires on its own.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

class UIGamepadButton;

class AttackButtonBehavior final : public engine::ui::Button {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    // The button of the current scene, or null.
    static AttackButtonBehavior* instance();
    static bool IsButtonPressed();
    // Raised with true on press and false on release.
    static engine::Event<bool>& onStatusChanged();
    // The reload progress 0..1 into the radial fill; nothing when the scene has no button.
    static void SetReloadFill(float value);

    engine::ui::Image* radialFillImage() const { return radialFill.get(); }

private:
    void SetPressed(bool pressed);

    engine::Ref<engine::ui::Image> radialFill;        // the image of the first child
    engine::Ref<UIGamepadButton> uiGamepadButton;     // names the gamepad button it follows
    std::vector<int> heldPointers;                    // pointers holding it down
    bool heldByGamepad = false;                       // its gamepad button went down and not yet up
};
