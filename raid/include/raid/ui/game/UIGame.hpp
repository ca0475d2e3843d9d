#pragma once
// The raid's HUD page: joystick, attack, reload and bag buttons, the template's room indicators, coin
// text and pause panel.
//
// The page operations show and hide at once. Init hands the joystick the main canvas, the reload button
// to the guns (GunHud) and binds the bag button, which opens the bag screen only while the player lives
// and no raid end is on screen.
#include "engine/core/Object.hpp"
#include "framework/ui/UIPage.hpp"

namespace engine::ui {
class Button;
class Image;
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
    // The bag button: the bag screen, unless the player is dead or a raid end is on screen.
    void OpenBackpack();

    int ReachedRoom() const { return reachedRoom; }
    int RoomsCount() const { return roomsCount; }

    engine::Ref<Joystick> joystick;                // editor
    engine::Ref<AttackButtonBehavior> attackButton;  // editor
    engine::Ref<engine::ui::Text> coinsText;       // editor
    engine::Ref<engine::ui::Button> ReloadButton;      // editor
    engine::Ref<engine::ui::Image> ReloadButtonImage;  // editor: the reload progress fill
    engine::Ref<engine::ui::Button> BackpackButton;    // editor

private:
    int roomsCount = 0;
    int reachedRoom = 0;
};
