#pragma once
// The rewarded chest: beside it the player is offered an advert button; the advert's reward opens it.
// It opens once: the button does nothing while an advert is pending or after the opening, and a reward
// that comes after the chest (or its scene) is gone pays nothing.
#include "raid/chest/AbstractChestBehavior.hpp"

namespace engine {
class Transform;
namespace ui {
class Button;
class Canvas;
}  // namespace ui
}  // namespace engine

class UIGamepadButton;

class RewardedChestBehavior : public AbstractChestBehavior {
public:
    static const int IS_OPEN_HASH;  // bool "IsOpen" of the button's animator

    void Awake() override;
    void LateUpdate() override;
    void Init(std::vector<::DropData> drop) override;
    void ChestApproached() override;
    void ChestLeft() override;
    // The advert button.
    void OnButtonClick();

    bool IsAdvertPending() const { return advertPending; }

    // --- editor fields
    engine::Ref<engine::Animator> rvAnimator;
    engine::Ref<engine::ui::Button> rvButton;
    engine::Ref<engine::Transform> adHolder;
    engine::Ref<engine::Transform> adCanvas;
    engine::Ref<UIGamepadButton> gamepadButton;

private:
    void OnAdvertRewarded();
    void SetOffered(bool offered);

    bool advertPending = false;
};
