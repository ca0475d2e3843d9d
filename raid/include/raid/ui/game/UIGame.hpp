#pragma once
// The raid's HUD page: joystick, attack, reload and bag buttons, the template's room indicators, coin
// text and pause panel.
//
// Face for the raid boot: the page operations (shown and hidden at once) and the texts the level
// writes. The HUD owner fills in the joystick, buttons, pause panel, fade image and room indicators.
#include "engine/core/Object.hpp"
#include "framework/ui/UIPage.hpp"

namespace engine::ui {
class Text;
}
class Joystick;
class AttackButtonBehavior;

class UIGame : public Corvane::UIPage {
public:
    // The attack button shows only when the game settings use it.
    void Start() override;
    // Hands the joystick the main canvas.
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // One indicator per room, the first marked reached.
    void InitRoomsUI(int roomsCount);
    void UpdateReachedRoomUI(int roomIndex);
    // The amount formatted for display.
    void UpdateCoinsText(int amount);

    int ReachedRoom() const { return reachedRoom; }
    int RoomsCount() const { return roomsCount; }

    engine::Ref<Joystick> joystick;                // editor
    engine::Ref<AttackButtonBehavior> attackButton;  // editor
    engine::Ref<engine::ui::Text> coinsText;       // editor

private:
    int roomsCount = 0;
    int reachedRoom = 0;
};
